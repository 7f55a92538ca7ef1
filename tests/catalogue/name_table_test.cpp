#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/name_table.h"
#include "support/files.h"
#include "support/temp_folder.h"

namespace zarn {
namespace {

namespace fs = std::filesystem;

using test::TempFolder;

fs::path WriteNameFile(const TempFolder& folder, const std::string& bytes) {
    const fs::path file = folder.Path() / "ui.dll";
    test::WriteFile(file, bytes);
    return file;
}

struct Pair {
    std::u16string key, value;
};

struct LineCase {
    const char* name;
    std::string bytes;
    std::size_t pairs;
    std::vector<Pair> lookups;  // key and the name Lookup must give
};

std::vector<LineCase> LineCases() {
    using namespace std::string_literals;
    return {
        {"one pair", "Line1\r\nmile\r\n", 1, {{u"Line1", u"mile"}, {u"line1", u""}, {u"Line2", u""}}},
        {"a name without its final CR LF is lost",
         "Line1\r\nmile\r\nLine2\r\nfoot",
         1,
         {{u"Line1", u"mile"}, {u"Line2", u""}}},
        {"an odd number of lines loses the last key",
         "Line1\r\nmile\r\nLine2\r\n",
         1,
         {{u"Line1", u"mile"}, {u"Line2", u""}}},
        {"LF alone ends no line", "Line1\nmile\nLine2\nfoot\n", 0, {{u"Line1", u""}}},
        {"CR alone ends no line",
         "Line1\rmile\r\nLine2\r\nfoot\r\n",
         1,
         {{u"Line1\rmile", u"Line2"}, {u"Line1", u""}}},
        {"CR CR LF keeps the first CR", "Line1\r\r\nmile\r\n", 1, {{u"Line1\r", u"mile"}, {u"Line1", u""}}},
        {"LF CR LF keeps the LF", "Line1\r\nmi\n\r\n", 1, {{u"Line1", u"mi\n"}}},
        {"a byte 0xB2 widens to U+00B2", "Line1\r\nmeter\xB2\r\n", 1, {{u"Line1", u"meter\u00B2"}}},
        {"the first of two equal keys wins", "Line1\r\nmile\r\nLine1\r\nfoot\r\n", 2, {{u"Line1", u"mile"}}},
        {"a trailing blank is part of the key",
         "Line1 \r\nmile\r\n",
         1,
         {{u"Line1", u""}, {u"Line1 ", u"mile"}}},
        {"empty lines are an empty key and an empty name",
         "\r\nnameless\r\nLine1\r\n\r\n",
         2,
         {{u"", u"nameless"}, {u"Line1", u""}}},
        {"a NUL byte is text",
         "Line\0"
         "1\r\nmi\0le\r\n"s,
         1,
         {{u"Line\0"
           "1"s,
           u"mi\0le"s}}},
        {"an empty file", "", 0, {{u"Line1", u""}}},
        {"no CR LF at all", "Line1 mile Line2 foot", 0, {{u"Line1", u""}}},
        {"bytes above 0x7F in keys",
         "\xE9\r\nacute\r\n\x7F\r\ndel\r\nLine\xFF\r\nlast\r\n",
         3,
         {{u"\u00E9", u"acute"},
          {u"\u01E9", u""},
          {u"\x7F", u"del"},
          {u"Line\u00FF", u"last"},
          {u"Line", u""}}},
    };
}

// The widened form of bytes 0 to 255 (the CR is followed by 0x0E, not LF).
std::u16string EveryCharacter() {
    std::u16string text;
    for (int c = 0; c < 256; ++c) text.push_back(static_cast<char16_t>(c));
    return text;
}

std::string EveryByte() {
    std::string bytes;
    for (int c = 0; c < 256; ++c) bytes.push_back(static_cast<char>(c));
    return bytes;
}

void ExpectLookups(const NameTable& table, const LineCase& c) {
    EXPECT_EQ(table.PairCount(), c.pairs);
    for (const Pair& p : c.lookups) EXPECT_EQ(table.Lookup(p.key), p.value);
}

TEST(NameTable, FollowsTheLineRulesFromMemoryAndFromAFile) {
    TempFolder folder;
    for (const LineCase& c : LineCases()) {
        SCOPED_TRACE(c.name);
        NameTable fromBytes;
        fromBytes.LoadBytes(c.bytes);
        ExpectLookups(fromBytes, c);

        // Chunks of a few bytes end inside lines and between a CR and its LF.
        for (const std::size_t chunkBytes :
             {NameTable::kReadChunkBytes, std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}}) {
            SCOPED_TRACE(chunkBytes);
            NameTable fromFile;
            ASSERT_TRUE(fromFile.Load(WriteNameFile(folder, c.bytes), chunkBytes));
            ExpectLookups(fromFile, c);
        }
    }
}

// The real keys behind many others, some of them repeated: each look-up finds
// the first pair of its key, and a key with an empty name is still present.
TEST(NameTable, FindsTheFirstPairOfEachKeyAmongManyPairs) {
    std::string bytes;
    for (int i = 0; i < 20000; ++i)
        bytes += "junk" + std::to_string(i % 7000) + "\r\nx" + std::to_string(i) + "\r\n";
    bytes += "Line2\r\nfoot\r\nLine1\r\nmile\r\nLine3\r\n\r\nLine2\r\nyard\r\njunk5\r\nlate\r\n";
    NameTable table;
    table.LoadBytes(bytes);
    EXPECT_EQ(table.PairCount(), 20005u);
    const struct {
        std::u16string_view key;
        std::u16string_view name;
        bool present;
    } cases[] = {
        {u"Line1", u"mile", true}, {u"Line2", u"foot", true}, {u"Line3", u"", true},
        {u"Line4", u"", false},    {u"junk5", u"x5", true},   {u"junk6999", u"x6999", true},
        {u"junk7000", u"", false}, {u"", u"", false},         {u"Line", u"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key.begin(), c.key.end()));
        EXPECT_EQ(table.Lookup(c.key), c.name);
        EXPECT_EQ(table.HasKey(c.key), c.present);
    }
}

TEST(NameTable, WidensEveryByteValue) {
    NameTable table;
    table.LoadBytes("Line1\r\n" + EveryByte() + "\r\n");
    EXPECT_EQ(table.Lookup(u"Line1"), EveryCharacter());
}

// A file is read in chunks; a CR LF that a chunk boundary splits still ends the
// line, and a CR at a chunk's end followed by another byte stays text.
TEST(NameTable, SplitsLinesAcrossReadChunks) {
    TempFolder folder;
    for (std::size_t keyLength : {65533u, 65534u, 65535u, 65536u, 131071u}) {
        SCOPED_TRACE(keyLength);
        const std::string key(keyLength, 'k');
        const std::u16string wideKey(keyLength, u'k');
        NameTable table;
        ASSERT_TRUE(table.Load(WriteNameFile(folder, key + "\r\nfoot\r\n" + key + "\rX\r\nmile\r\n")));
        EXPECT_EQ(table.PairCount(), 2u);
        EXPECT_EQ(table.Lookup(wideKey), u"foot");
        EXPECT_EQ(table.Lookup(wideKey + u"\rX"), u"mile");
    }
}

TEST(NameTable, ReportsWhatCannotBeReadAsAFile) {
    TempFolder folder;
    NameTable table;
    table.LoadBytes("Line1\r\nmile\r\n");
    EXPECT_FALSE(table.Load(folder.Path() / "missing.dll"));
    EXPECT_EQ(table.PairCount(), 0u) << "a failed load leaves no pairs behind";
    EXPECT_FALSE(table.Load(folder.Path())) << "a folder";
    EXPECT_EQ(table.Lookup(u"Line1"), u"");
}

TEST(NameTable, ReloadingReplacesThePairs) {
    NameTable table;
    table.LoadBytes("Line1\r\nmile\r\n");
    table.LoadBytes("Line2\r\nfoot\r\n");
    EXPECT_EQ(table.Lookup(u"Line1"), u"");
    EXPECT_EQ(table.Lookup(u"Line2"), u"foot");
}

}  // namespace
}  // namespace zarn
