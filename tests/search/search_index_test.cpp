/*
 * Tests the search index: its string format, the list of indexed pages, and building, opening and
 * reading the index file zarn.dat. SearchIndex takes a page factory, an optional write hook and a
 * read buffer size. The tests inject fake pages and failing or racing writes through these to
 * cover a full disk, a builder killed mid-write, concurrent builders, stale named temporary files
 * and names taken by others. They also check file permissions and that an open index holds a flock
 * shared lock.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <latch>
#include <map>
#include <thread>

#include "catalogue/fetch_units.h"
#include "catalogue/name_table.h"
#include "search/index_pages.h"
#include "search_test_support.h"
#include "support/shipped_names.h"

namespace zarn {
namespace {

using test::FakePage;
using test::ReadAll;
using test::ReadFile;
using test::RecordBytes;
using test::ShippedNames;
using test::TempFolder;
using test::WriteFile;
using K = PageKindId;

// Each byte becomes one code unit, so the text is meant to be ASCII, as kind names are.
std::u16string Widen(std::string_view text) { return {text.begin(), text.end()}; }

// Every page gets two basic rows named after its kind; Length, Speed and Mass
// also get three advanced rows.
std::unique_ptr<PageKind> MakeFakePage(PageKindId kind) {
    // The names are the kind's class names, e.g. "CLengthPage". With 21 kinds of two basic rows
    // and 3 of three advanced rows, a full fake index has 21*2 + 3*3 = 51 records.
    const std::u16string name = Widen(PageKindName(kind));
    std::vector<std::u16string> advanced;
    if (kind == K::Length || kind == K::Speed || kind == K::Mass)
        advanced = {name + u" a0", name + u" a1", name + u" a2"};
    return std::make_unique<FakePage>(std::vector<std::u16string>{name + u" b0", name + u" b1"}, advanced);
}

// Writes through write(2) until `limit` bytes are written, then fails as a full disk does.
WriteBytes FailAfter(std::size_t limit,
                     std::shared_ptr<std::size_t> written = std::make_shared<std::size_t>(0)) {
    // `written` is shared so that the test can read it after the build. A write that would cross
    // the limit is shortened: with limit 1000, written 990 and size 50, 10 bytes are written.
    // Every later call fails with ENOSPC.
    return [limit, written](int fd, const void* data, std::size_t size) -> ssize_t {
        if (*written >= limit) {
            errno = ENOSPC;
            return -1;
        }
        const ssize_t wrote = ::write(fd, data, std::min(size, limit - *written));
        if (wrote > 0) *written += static_cast<std::size_t>(wrote);
        return wrote;
    };
}

TEST(IndexFormat, StoresAStringAsItsCountThenItsUtf16LeUnits) {
    const struct {
        std::u16string_view text;
        std::string bytes;
    } cases[] = {
        {u"abc", std::string("\x03\x00\x00\x00"
                             "a\x00"
                             "b\x00"
                             "c\x00",
                             10)},
        {u"", std::string("\x00\x00\x00\x00", 4)},
        {u"m\u00B2\u4E00", std::string("\x03\x00\x00\x00"
                                       "m\x00"
                                       "\xB2\x00"
                                       "\x00\x4E",
                                       10)},
    };
    // Each string is a 4-byte count followed by two bytes per unit; three units give 4 + 6 = 10
    // bytes, the empty string just the 4 count bytes.
    for (const auto& c : cases) {
        std::string bytes;
        AppendIndexString(bytes, c.text);
        EXPECT_EQ(bytes, c.bytes);
    }
}

TEST(IndexPages, ListsTheTwentyFourPagesWithTheSubtypeTheWriterGets) {
    // Order matters. Single-page categories repeat the category as subtype; Light, Viscosity and
    // Flow Rate split into named subtypes.
    const std::vector<std::tuple<std::u16string_view, std::u16string_view, K>> expected = {
        {u"Acceleration", u"Acceleration", K::Acceleration},
        {u"Angeles", u"Angeles", K::Angles},
        {u"Area", u"Area", K::Area},
        {u"Computer", u"Computer", K::Computer},
        {u"Length", u"Length", K::Length},
        {u"Speed", u"Speed", K::Speed},
        {u"Temperature", u"Temperature", K::Temperature},
        {u"Volume", u"Volume", K::Volume},
        {u"Mass", u"Mass", K::Mass},
        {u"Power", u"Power", K::Power},
        {u"Energy", u"Energy", K::Energy},
        {u"Density", u"Density", K::Density},
        {u"Force", u"Force", K::Force},
        {u"Pressure", u"Pressure", K::Pressure},
        {u"Astronomical", u"Astronomical", K::Astronomical},
        {u"Light", u"Illuminance", K::Illuminance},
        {u"Light", u"Luminance", K::Luminance},
        {u"Torque", u"Torque", K::Torque},
        {u"Viscosity", u"Dynamic", K::DynamicViscosity},
        {u"Viscosity", u"Kinematic", K::KinematicViscosity},
        {u"Frequency", u"Frequency", K::Frequency},
        {u"Flow Rate", u"Mass", K::MassFlow},
        {u"Flow Rate", u"Mole", K::MoleFlow},
        {u"Flow Rate", u"Volume", K::VolumeFlow},
    };
    std::vector<std::tuple<std::u16string_view, std::u16string_view, K>> actual;
    for (const IndexPage& page : IndexedPages()) actual.emplace_back(page.category, page.subtype, page.kind);
    EXPECT_EQ(actual, expected);
}

TEST(SearchIndexBuild, WritesEachPagesAdvancedTableOrElseItsBasicOne) {
    TempFolder folder;
    SearchIndex index(MakeFakePage);
    // Open builds the missing file and leaves only zarn.dat behind, with no temporary file.
    ASSERT_TRUE(index.Open(folder.Path()));
    EXPECT_TRUE(index.IsOpen());
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zarn.dat"});

    const std::vector<SearchRecord> records = ReadAll(index);
    ASSERT_EQ(records.size(), 21u * 2 + 3u * 3);
    std::map<std::pair<std::u16string, std::u16string>, std::vector<std::u16string>> units;
    for (const SearchRecord& r : records) {
        units[{r.category, r.subtype}].push_back(r.unit);
        // The three reserved strings come back empty.
        EXPECT_EQ(r.reserved, (std::array<std::u16string, 3>{}));
    }
    EXPECT_EQ(records.front().category, u"Acceleration");
    EXPECT_EQ(records.front().subtype, u"Acceleration");
    EXPECT_EQ(records.front().unit, u"CAccelerationPage b0");
    EXPECT_EQ(records.back().unit, u"CVolumeFlowPage b1");
    const std::vector<std::u16string> lengthUnits = {u"CLengthPage a0", u"CLengthPage a1", u"CLengthPage a2"};
    EXPECT_EQ((units[{u"Length", u"Length"}]), lengthUnits);
    EXPECT_EQ((units[{u"Angeles", u"Angeles"}]),
              (std::vector<std::u16string>{u"CAnglesPage b0", u"CAnglesPage b1"}));
    EXPECT_EQ((units[{u"Light", u"Illuminance"}]).size(), 2u);
    EXPECT_EQ((units[{u"Flow Rate", u"Mass"}]).front(), u"CMassFlowPage b0");

    // On disk a single-page category's subtype is empty; a real subtype is stored.
    const std::string bytes = ReadFile(folder.Index());
    // The subtype is read back as the category, as records.front() shows above.
    EXPECT_EQ(bytes.substr(0, RecordBytes(u"Acceleration", u"", u"CAccelerationPage b0").size()),
              RecordBytes(u"Acceleration", u"", u"CAccelerationPage b0"));
    EXPECT_NE(bytes.find(RecordBytes(u"Light", u"Luminance", u"CLuminancePage b1")), std::string::npos);
}

TEST(SearchIndexBuild, FromTheCatalogueHoldsEveryRowOfTheTablesWritten) {
    TempFolder folder;
    SearchIndex index(CataloguePages(ShippedNames()));
    ASSERT_TRUE(index.Open(folder.Path()));
    const std::vector<SearchRecord> records = ReadAll(index);

    // Temperature's rows are fixed by the conversion rule, so their bytes are known.
    const std::string bytes = ReadFile(folder.Index());
    // Celsius must be directly followed by Fahrenheit, so this also fixes their order.
    EXPECT_NE(bytes.find(RecordBytes(u"Temperature", u"", u"degree Celsius") +
                         RecordBytes(u"Temperature", u"", u"degree Fahrenheit")),
              std::string::npos);

    const std::map<std::pair<std::u16string, std::u16string>, std::size_t> expected = {
        {{u"Acceleration", u"Acceleration"}, 22},
        {{u"Angeles", u"Angeles"}, 14},
        {{u"Area", u"Area"}, 121},
        {{u"Computer", u"Computer"}, 7},
        {{u"Length", u"Length"}, 295},
        {{u"Speed", u"Speed"}, 70},
        {{u"Temperature", u"Temperature"}, 5},
        {{u"Volume", u"Volume"}, 74},
        {{u"Mass", u"Mass"}, 194},
        {{u"Power", u"Power"}, 77},
        {{u"Energy", u"Energy"}, 86},
        {{u"Density", u"Density"}, 18},
        {{u"Force", u"Force"}, 14},
        {{u"Pressure", u"Pressure"}, 98},
        {{u"Astronomical", u"Astronomical"}, 6},
        {{u"Light", u"Illuminance"}, 8},
        {{u"Light", u"Luminance"}, 8},
        {{u"Torque", u"Torque"}, 16},
        {{u"Viscosity", u"Dynamic"}, 23},
        {{u"Viscosity", u"Kinematic"}, 28},
        {{u"Frequency", u"Frequency"}, 17},
        {{u"Flow Rate", u"Mass"}, 36},
        {{u"Flow Rate", u"Mole"}, 20},
        {{u"Flow Rate", u"Volume"}, 160},
    };
    std::map<std::pair<std::u16string, std::u16string>, std::size_t> counted;
    for (const SearchRecord& r : records) ++counted[{r.category, r.subtype}];
    EXPECT_EQ(counted, expected);
    // The sum of the 24 counts above.
    EXPECT_EQ(records.size(), 1417u);

    const std::vector<UnitEntry> acceleration =
        FetchBasicUnits(*CreatePageKind(K::Acceleration, ShippedNames()));
    ASSERT_FALSE(records.empty());
    ASSERT_FALSE(acceleration.empty());
    EXPECT_EQ(records.front().category, u"Acceleration");
    EXPECT_EQ(records.front().subtype, u"Acceleration");
    // The index starts with the first basic Acceleration unit of the catalogue.
    EXPECT_EQ(records.front().unit, acceleration.front().name);
}

TEST(SearchIndexBuild, MakesAFileEveryoneMayReadWhateverTheUmask) {
    // The umask is restored before any ASSERT, so a failure cannot leave the mask set for later
    // tests; every mask must still yield 0644.
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{027}, mode_t{0}}) {
        SCOPED_TRACE(mask);
        TempFolder folder;
        const mode_t previous = ::umask(mask);
        SearchIndex index(MakeFakePage);
        const bool opened = index.Open(folder.Path());
        ::umask(previous);
        ASSERT_TRUE(opened);
        struct stat info;
        ASSERT_EQ(::stat(folder.Index().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0644u);
    }
}

TEST(SearchIndexOpen, UsesAnExistingFileUnchanged) {
    const std::string fixture = RecordBytes(u"Length", u"", u"foot [Canada]");
    const struct {
        const char* name;
        std::string bytes;
        mode_t mode;
        std::size_t records;
    } cases[] = {
        {"an empty file yields no record and is not rebuilt", "", 0644, 0},
        {"a read-only file is read", fixture, 0444, 1},
    };
    // Same bytes, inode, mode and modification time afterwards prove the file was neither
    // rewritten nor replaced. An empty file counts as an index with no record, and 0444 still
    // allows reading.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        WriteFile(folder.Index(), c.bytes);
        ASSERT_EQ(::chmod(folder.Index().c_str(), c.mode), 0);
        struct stat before, after;
        ASSERT_EQ(::stat(folder.Index().c_str(), &before), 0);

        SearchIndex index(MakeFakePage);
        ASSERT_TRUE(index.Open(folder.Path()));
        EXPECT_EQ(ReadAll(index).size(), c.records);
        // A second ReadAll restarts at the first record.
        EXPECT_EQ(ReadAll(index).size(), c.records) << "a second pass reads from the start again";

        ASSERT_EQ(::stat(folder.Index().c_str(), &after), 0);
        EXPECT_EQ(ReadFile(folder.Index()), c.bytes);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zarn.dat"});
    }
}

// A directory, or a symlink to a missing target, at the index name makes Open fail without
// removing the name or creating the link's target.
TEST(SearchIndexOpen, FailsOnANameThatIsNoReadableFileAndLeavesItAlone) {
    {
        TempFolder folder;
        std::filesystem::create_directory(folder.Index());
        SearchIndex index(MakeFakePage);
        EXPECT_FALSE(index.Open(folder.Path()));
        EXPECT_FALSE(index.IsOpen());
        EXPECT_TRUE(std::filesystem::is_directory(folder.Index()));
    }
    {
        TempFolder folder;
        std::filesystem::create_symlink(folder.Path() / "elsewhere", folder.Index());
        SearchIndex index(MakeFakePage);
        EXPECT_FALSE(index.Open(folder.Path()));
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zarn.dat"});
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "elsewhere"));
    }
}

TEST(SearchIndexRead, EndsAtTheFirstRecordThatIsNotWholeAndNeverTrustsACount) {
    const std::string first = RecordBytes(u"Length", u"", u"meter");
    std::string second = RecordBytes(u"Light", u"Luminance", u"nit");
    // "Light" is 5 units (4 + 10 = 14 bytes) and "Luminance" 9 units (4 + 18 = 22), so the unit's
    // count starts at byte 36 of `second`.
    const std::size_t thirdString = (4 + 2 * 5) + (4 + 2 * 9);  // category and subtype of `second`
    std::string withSixth;
    // A record whose sixth string is "xyz". Cutting 3 bytes leaves its count, one whole unit and
    // one stray byte, and the case expects the record kept with "x".
    for (std::u16string_view text : {u"Mass", u"", u"gram", u"", u"", u"xyz"})
        AppendIndexString(withSixth, text);

    std::string hugeThirdCount = second;
    // Overwrites the unit's count with one far beyond the file; reading must stop there, and the
    // `first` after it is never reached.
    hugeThirdCount.replace(thirdString, 4, "\xFF\xFF\xFF\x7F");
    std::string zeroInside;
    // "ton\0ne" is 6 units. The case expects "ton" and the following record still read, so the
    // whole counted string is consumed past the zero.
    for (std::u16string_view text : {std::u16string_view(u"Mass"), std::u16string_view(u"ton\0ne", 6)}) {
        AppendIndexString(zeroInside, text);
        if (text == u"Mass") AppendIndexString(zeroInside, u"");
    }
    for (int reserved = 0; reserved < 3; ++reserved) AppendIndexString(zeroInside, u"");

    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::u16string> units;
        std::u16string lastReserved;
    } cases[] = {
        {"whole records", first + second, {u"meter", u"nit"}, u""},
        {"cut inside the count of the third string",
         first + second.substr(0, thirdString + 2),
         {u"meter"},
         u""},
        {"cut right before the third string", first + second.substr(0, thirdString), {u"meter"}, u""},
        {"cut inside the characters of the sixth string",
         first + withSixth.substr(0, withSixth.size() - 3),
         {u"meter", u"gram"},
         u"x"},
        {"a count far beyond the end of the file", first + hugeThirdCount + first, {u"meter"}, u""},
        {"a zero code unit ends its string", zeroInside + first, {u"ton", u"meter"}, u""},
    };
    // Read buffers of a few bytes split counts and characters between two fills.
    for (const std::size_t bufferBytes : {IndexFile::kDefaultBufferBytes, std::size_t{1}, std::size_t{2},
                                          std::size_t{3}, std::size_t{5}, std::size_t{13}})
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(bufferBytes);
            TempFolder folder;
            WriteFile(folder.Index(), c.bytes);
            // The third argument sets the read buffer size; {} keeps the default write.
            SearchIndex index(MakeFakePage, {}, bufferBytes);
            ASSERT_TRUE(index.Open(folder.Path()));
            const std::vector<SearchRecord> records = ReadAll(index);
            std::vector<std::u16string> units;
            for (const SearchRecord& r : records) units.push_back(r.unit);
            EXPECT_EQ(units, c.units);
            if (!records.empty()) {
                EXPECT_EQ(records.back().reserved[2], c.lastReserved);
            }
            // Reading never changes the file, whatever it holds.
            EXPECT_EQ(ReadFile(folder.Index()), c.bytes);
        }
}

TEST(SearchIndexOpen, FailsWhereNoIndexCanBeCreated) {
    TempFolder folder;
    // A plain file where a folder is expected, next to a missing folder.
    WriteFile(folder.Path() / "plain-file", "x");
    for (const std::filesystem::path& where :
         {folder.Path() / "no-such-folder", folder.Path() / "plain-file"}) {
        SCOPED_TRACE(where.filename().string());
        SearchIndex index(MakeFakePage);
        EXPECT_FALSE(index.Open(where));
        EXPECT_FALSE(index.IsOpen());
    }
    // Neither failed Open left anything in the parent folder.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"plain-file"});
}

TEST(SearchIndexOpen, FailsInAFolderItMayNotWriteAndTriesAgainLater) {
    // Root ignores the folder's permission bits, so the failure could not be provoked.
    if (::geteuid() == 0) GTEST_SKIP() << "root may write into any folder";
    TempFolder folder;
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0555), 0);
    SearchIndex index(MakeFakePage);
    EXPECT_FALSE(index.Open(folder.Path()));
    EXPECT_TRUE(folder.Entries().empty());
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
    // The same object opens once the folder is writable again, so the earlier failure is not
    // remembered.
    EXPECT_TRUE(index.Open(folder.Path()));
}

TEST(SearchIndexBuild, ThatFailsPartWayLeavesNoFileAndIsTriedAgain) {
    TempFolder folder;
    // The first build gets 1000 bytes, the second as many as it needs.
    auto written = std::make_shared<std::size_t>(0);
    std::atomic<int> builds = 0;
    SearchIndex index(
        [&](PageKindId kind) {
            // Acceleration is the first page built, so `builds` counts whole builds: the first
            // uses FailAfter, the second plain write(2).
            if (kind == K::Acceleration) ++builds;
            return MakeFakePage(kind);
        },
        [&, first = FailAfter(1000, written)](int fd, const void* data, std::size_t size) -> ssize_t {
            return builds == 1 ? first(fd, data, size) : ::write(fd, data, size);
        });
    EXPECT_FALSE(index.Open(folder.Path()));
    EXPECT_FALSE(index.IsOpen());
    // Exactly 1000 bytes: the capped write stopped at the limit, and the failed build removed its
    // partial file.
    EXPECT_EQ(*written, 1000u);
    EXPECT_TRUE(folder.Entries().empty());

    EXPECT_TRUE(index.Open(folder.Path()));
    EXPECT_EQ(ReadAll(index).size(), 21u * 2 + 3u * 3);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zarn.dat"});
}

TEST(SearchIndexBuild, ThatIsKilledPartWayLeavesNoIndex) {
    // Forked without re-running the test, so that the child builds in this folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    TempFolder folder;
    // SIGKILL runs no cleanup, so an empty folder afterwards shows that the half-written file
    // never had a name in it.
    EXPECT_EXIT(
        {
            SearchIndex index(MakeFakePage, [](int fd, const void* data, std::size_t size) -> ssize_t {
                (void)::write(fd, data, size / 2);
                ::raise(SIGKILL);
                return -1;
            });
            index.Open(folder.Path());
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_TRUE(folder.Entries().empty()) << "neither an index nor a temporary file";

    SearchIndex index(MakeFakePage);
    ASSERT_TRUE(index.Open(folder.Path()));
    EXPECT_EQ(ReadAll(index).size(), 21u * 2 + 3u * 3);
}

TEST(SearchIndexBuild, ByProgramsAtTheSameMomentEndsWithOneWholeFile) {
    // Many rows, so that the builds overlap.
    const auto bigPage = [](PageKindId kind) {
        // 400 identical rows per kind; with 24 kinds each index holds 24 * 400 = 9600 records.
        std::vector<std::u16string> names(400, Widen(PageKindName(kind)) + u" unit");
        return std::make_unique<FakePage>(names, std::vector<std::u16string>{});
    };
    TempFolder reference;
    {
        SearchIndex index(bigPage);
        ASSERT_TRUE(index.Open(reference.Path()));
    }
    const std::string whole = ReadFile(reference.Index());

    constexpr int kBuilders = 4;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        TempFolder folder;
        std::latch start(kBuilders);
        std::atomic<int> opened = 0;
        std::atomic<std::size_t> mismatches = 0;
        std::vector<std::thread> builders;
        for (int i = 0; i < kBuilders; ++i)
            builders.emplace_back([&] {
                SearchIndex index(bigPage);
                // The latch releases all four builders together so that their Open calls overlap.
                start.arrive_and_wait();
                if (!index.Open(folder.Path())) return;
                ++opened;
                if (ReadAll(index).size() != 24u * 400) ++mismatches;
            });
        for (std::thread& builder : builders) builder.join();
        // Every builder must open a whole index, and one file must remain whose bytes equal the
        // reference build.
        EXPECT_EQ(opened, kBuilders);
        EXPECT_EQ(mismatches, 0u);
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zarn.dat"});
        // Compared with == inside EXPECT_TRUE, so a failure prints no file bytes.
        EXPECT_TRUE(ReadFile(folder.Index()) == whole);
    }
}

// Where no unnamed temporary file can be made, the temporary file has a name;
// the files that killed builders left are removed by the next build, those of
// running builders and any other file are kept.
TEST(SearchIndexBuild, RemovesTheNamedTemporaryFilesOfEndedBuilders) {
    // The reaped child's pid names a builder that has ended.
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ASSERT_GT(ended, 0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);

    TempFolder folder;
    const std::string stale = "zarn.dat." + std::to_string(ended) + ".3.tmp";
    const std::string running = "zarn.dat." + std::to_string(::getpid()) + ".9.tmp";
    // Names that break the pattern zarn.dat.<pid>.<n>.tmp by a non-numeric pid, a missing field or
    // another prefix; all must be kept.
    const std::vector<std::string> others = {"zarn.dat.x.1.tmp", "zarn.dat." + std::to_string(ended) + ".tmp",
                                             "other." + std::to_string(ended) + ".1.tmp"};
    for (const std::string& name : others) WriteFile(folder.Path() / name, "x");
    WriteFile(folder.Path() / stale, "x");
    WriteFile(folder.Path() / running, "x");

    // Forces a named temporary file; Create, Write and Publish are called in that order.
    IndexWriter writer({}, IndexWriter::Temporary::Named);
    ASSERT_TRUE(writer.Create(folder.Index()));
    ASSERT_TRUE(writer.Write(RecordBytes(u"Length", u"", u"foot")));
    EXPECT_EQ(writer.Publish(), IndexWriter::PublishStatus::Published);
    std::vector<std::string> expected = others;
    expected.push_back(running);
    expected.push_back("zarn.dat");
    std::sort(expected.begin(), expected.end());
    // Only the stale file of the ended pid is gone; the one carrying this process's pid is kept.
    EXPECT_EQ(folder.Entries(), expected);
    EXPECT_EQ(ReadFile(folder.Index()), RecordBytes(u"Length", u"", u"foot"));
}

// Another program's index takes the name first and is gone again before this
// builder opens it (here: the name is left to a link that leads nowhere). The
// builder still ends with a whole index: its own file, read unnamed.
TEST(SearchIndexBuild, ReadsItsOwnFileWhenThePublishedOneCannotBeOpened) {
    TempFolder folder;
    // Every write puts a dangling link at the index name. After the first call, the error_code
    // absorbs "already exists". Publishing then cannot take the name, and the builder reads its
    // own file.
    SearchIndex index(MakeFakePage, [&](int fd, const void* data, std::size_t size) -> ssize_t {
        std::error_code exists;
        std::filesystem::create_symlink(folder.Path() / "gone", folder.Index(), exists);
        return ::write(fd, data, size);
    });
    ASSERT_TRUE(index.Open(folder.Path()));
    EXPECT_EQ(ReadAll(index).size(), 21u * 2 + 3u * 3);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Index())) << "the name is never taken over";
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zarn.dat"});
}

TEST(SearchIndexBuild, BuildsNoIndexFromANameFileThatLacksAKey) {
    std::string lastKeyMissing;
    {
        const std::string shipped = ReadFile(std::filesystem::path(ZARN_PROGRAM_DIR) / "ui.dll");
        // Cuts the shipped name file just before its last "Line", so that key is missing.
        const std::size_t lastKey = shipped.rfind("Line", shipped.size());
        ASSERT_NE(lastKey, std::string::npos);
        lastKeyMissing = shipped.substr(0, lastKey);
    }
    // Both the empty bytes and the cut bytes must fail without leaving a file; the shipped names
    // then succeed.
    for (const std::string& bytes : {std::string(), lastKeyMissing}) {
        SCOPED_TRACE(bytes.size());
        NameTable names;
        names.LoadBytes(bytes);
        TempFolder folder;
        SearchIndex index(CataloguePages(names));
        EXPECT_FALSE(index.Open(folder.Path()));
        EXPECT_TRUE(folder.Entries().empty());
    }
    SearchIndex index(CataloguePages(ShippedNames()));
    TempFolder folder;
    EXPECT_TRUE(index.Open(folder.Path()));
}

TEST(SearchIndexBuild, NeverReplacesAFileThatAppearedMeanwhileAndOpensThatOne) {
    TempFolder folder;
    const std::string theirs = RecordBytes(u"Length", u"", u"foot [Canada]");
    WriteFile(folder.Index(), theirs);
    SearchIndex index(MakeFakePage);
    // Build is called directly with a file already at the name. It keeps that file, succeeds, and
    // reads its single record.
    ASSERT_TRUE(index.Build(folder.Index()));
    EXPECT_EQ(ReadFile(folder.Index()), theirs);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zarn.dat"});
    SearchRecord record;
    ASSERT_TRUE(index.ReadFirst(record));
    EXPECT_EQ(record.unit, u"foot [Canada]");
    EXPECT_FALSE(index.ReadNext(record));
}

TEST(SearchIndexOpen, KeepsWritersOutWhileOpenButLetsOtherReadersSearch) {
    TempFolder folder;
    // Opens a separate descriptor and tries a non-blocking exclusive flock. This fails while any
    // open index holds its shared lock, yet two shared holders coexist.
    const auto exclusiveLockIsFree = [&] {
        const int fd = ::open(folder.Index().c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_GE(fd, 0);
        const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        return free;
    };
    {
        SearchIndex builder(MakeFakePage);
        ASSERT_TRUE(builder.Open(folder.Path()));
        EXPECT_FALSE(exclusiveLockIsFree()) << "a freshly built index";

        SearchIndex reader(MakeFakePage);
        ASSERT_TRUE(reader.Open(folder.Path()));
        EXPECT_EQ(ReadAll(reader).size(), 21u * 2 + 3u * 3);
        EXPECT_EQ(ReadAll(builder).size(), 21u * 2 + 3u * 3);
    }
    // Once both indexes are destroyed, nothing holds the lock.
    EXPECT_TRUE(exclusiveLockIsFree());
    {
        SearchIndex reader(MakeFakePage);
        ASSERT_TRUE(reader.Open(folder.Path()));
        // Opening an existing index takes the same lock as building one.
        EXPECT_FALSE(exclusiveLockIsFree()) << "an index opened as it was";
    }
}

}  // namespace
}  // namespace zarn
