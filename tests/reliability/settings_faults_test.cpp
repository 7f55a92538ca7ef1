#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <filesystem>
#include <ostream>
#include <string>

#include "fault_support.h"
#include "platform/settings_store.h"
#include "view/remembered_conversion.h"

namespace zarn {

void PrintTo(const Conversion& c, std::ostream* out) {
    const auto shown = [](const QString& text) {
        return text.size() > 40
                   ? text.left(40).toStdString() + "... (" + std::to_string(text.size()) + " characters)"
                   : text.toStdString();
    };
    *out << '{' << shown(c.category) << " | " << shown(c.subtype) << " | " << shown(c.fromUnit) << " | "
         << shown(c.toUnit) << '}';
}

namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::RunAsOtherUser;
using test::SharedTempFolder;
using test::WriteFile;

const Conversion kRemembered{QStringLiteral("Light"), QStringLiteral("Luminance"), QStringLiteral("stilb"),
                             QStringLiteral("nit")};
const Conversion kNext{QStringLiteral("Flow Rate"), QStringLiteral("Mass"),
                       QString::fromUtf8("foot\u00B3 water/second"), QStringLiteral("grain/hour")};

std::string Describe(const Conversion& c) {
    return (c.category + u'|' + c.subtype + u'|' + c.fromUnit + u'|' + c.toUnit).toStdString();
}

Conversion LoadFrom(const fs::path& file) {
    platform::SettingsStore store(QString::fromStdString(file.string()));
    return RememberedConversion(store).Load();
}

void SaveTo(const fs::path& file, const Conversion& conversion) {
    platform::SettingsStore store(QString::fromStdString(file.string()));
    RememberedConversion(store).Save(conversion);
}

// What the program reads at start, saves as the user moves on, and then reads
// again, all within one run.
std::string StartSaveAndReadAgain(const fs::path& file) {
    platform::SettingsStore store(QString::fromStdString(file.string()));
    RememberedConversion remembered(store);
    const Conversion atStart = remembered.Load();
    remembered.Save(kNext);
    return Describe(atStart) + "\n" + Describe(remembered.Load());
}

// What the next start reads: the file as it now lies on disk.
Conversion NextStart(const fs::path& file) { return LoadFrom(file); }

// The settings file lies in a folder the user may only read, so that the
// file's own mode decides what the user may do with it.
struct PermissionCase {
    const char* name;
    unsigned fileMode;
    bool fileIsTheirs;  // else root's, when the tests run as root
    std::string seen;   // at start, then after saving within the run
};

TEST(SettingsFaults, AFileTheUserMayNotReadOrWriteStaysAsItWas) {
    const std::string remembered = Describe(kRemembered);
    const std::string nothing = Describe({});
    const PermissionCase cases[] = {
        {"unreadable", 0000, false, nothing + "\n" + nothing},
        {"readable, not writable", 0444, false, remembered + "\n" + remembered},
        {"writable, in a folder they may not write", 0644, true, remembered + "\n" + remembered},
    };
    for (const PermissionCase& c : cases) {
        SCOPED_TRACE(c.name);
        SharedTempFolder folder;
        const fs::path settingsFolder = folder.Path() / "zarn";
        fs::create_directory(settingsFolder);
        const fs::path file = settingsFolder / "zarn.conf";
        SaveTo(file, kRemembered);
        const std::string before = ReadFile(file);
        if (c.fileIsTheirs)
            test::GiveToOtherUser(file, c.fileMode);
        else
            fs::permissions(file, static_cast<fs::perms>(c.fileMode));
        fs::permissions(settingsFolder, static_cast<fs::perms>(0555));

        const test::ChildRun run = RunAsOtherUser([&] { return StartSaveAndReadAgain(file); });
        fs::permissions(settingsFolder, static_cast<fs::perms>(0755));
        fs::permissions(file, static_cast<fs::perms>(0644));  // for the checks below, when not root
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.output, c.seen);
        EXPECT_EQ(ReadFile(file), before);
        EXPECT_EQ(NextStart(file), kRemembered);
    }
}

// A line without "=" makes the file damaged: every read of it gives nothing,
// not only the first.
TEST(SettingsFaults, ADamagedFileReadsTheSameAtEveryRead) {
    SharedTempFolder folder;
    const fs::path file = folder.Path() / "zarn.conf";
    WriteFile(file, "[SOFTWARE]\nQX_ZARN\\category=Angeles\nno equals sign\n");
    const Conversion first = LoadFrom(file);
    EXPECT_EQ(LoadFrom(file), first);
}

struct DamagedFile {
    const char* name;
    std::string bytes;
};

// The same bytes read the same at the first read and at every later one, in
// this run and the next.
TEST(SettingsFaults, AFileReadsTheSameAtEveryRead) {
    const DamagedFile files[] = {
        {"a line without \"=\"", "[SOFTWARE]\nQX_ZARN\\category=Angeles\nno equals sign\n"},
        {"a key under two spellings of its section",
         "[SOFTWARE/QX_ZARN]\ncategory=Acceleration\n"
         "[SOFTWARE]\nQX_ZARN\\category=Length\nQX_ZARN\\subtype=Length\nQX_ZARN\\from=foot\nQX_ZARN\\to="
         "meter\n"},
    };
    const Conversion expected[] = {{}, {"Length", "Length", "foot", "meter"}};
    for (std::size_t i = 0; i < std::size(files); ++i) {
        SCOPED_TRACE(files[i].name);
        SharedTempFolder folder;
        const fs::path file = folder.Path() / "zarn.conf";
        WriteFile(file, files[i].bytes);
        EXPECT_EQ(LoadFrom(file), expected[i]);
        EXPECT_EQ(LoadFrom(file), expected[i]);
        EXPECT_EQ(NextStart(file), expected[i]);
    }
}

// Saving rewrites the whole file; whatever of the old contents the settings
// layer keeps must not make the new file unreadable.
TEST(SettingsFaults, WhatIsSavedOverADamagedFileIsWhatTheNextStartReads) {
    const DamagedFile files[] = {
        {"a line without \"=\"", "[SOFTWARE]\nQX_ZARN\\category=Angeles\nno equals sign\n"},
        {"an entry without a name", "[SOFTWARE/QX_ZARN]\ncategory=Light\n=ubtype=Mass\n"},
        {"binary garbage", std::string("\x00\xff\xfe[\x01\n=\x80\x81\r\n\x00", 12)},
    };
    for (const DamagedFile& f : files) {
        SCOPED_TRACE(f.name);
        SharedTempFolder folder;
        const fs::path file = folder.Path() / "zarn.conf";
        WriteFile(file, f.bytes);
        SaveTo(file, kNext);
        EXPECT_EQ(NextStart(file), kNext);
    }
}

struct LargeFile {
    const char* name;
    std::string bytes;
    Conversion atStart;
    bool keepsForeignEntries;
};

TEST(SettingsFaults, AFileOfMegabytesIsReadAndSavedOver) {
    constexpr std::size_t kSize = 8 << 20;
    const std::string hugeName(kSize, 'x');
    std::string foreign = "[Other]\n";
    for (int i = 0; foreign.size() < kSize; ++i) foreign += "entry" + std::to_string(i) + "=some value\n";
    const LargeFile files[] = {
        {"one value of megabytes",
         "[SOFTWARE]\nQX_ZARN\\category=" + hugeName + "\nQX_ZARN\\subtype=Mass\n",
         {QString::fromStdString(hugeName), QStringLiteral("Mass"), {}, {}},
         false},
        {"megabytes of other entries",
         foreign + "[SOFTWARE]\nQX_ZARN\\to=nit\n",
         {{}, {}, {}, QStringLiteral("nit")},
         true},
    };
    for (const LargeFile& f : files) {
        SCOPED_TRACE(f.name);
        SharedTempFolder folder;
        const fs::path file = folder.Path() / "zarn.conf";
        WriteFile(file, f.bytes);
        EXPECT_EQ(LoadFrom(file), f.atStart);
        EXPECT_EQ(ReadFile(file), f.bytes);

        SaveTo(file, kNext);
        EXPECT_EQ(NextStart(file), kNext);
        const std::string after = ReadFile(file);
        // Entries that are not the remembered conversion's stay; the four values are replaced.
        EXPECT_EQ(after.find("entry99999=some value") != std::string::npos, f.keepsForeignEntries);
        EXPECT_EQ(after.find(hugeName), std::string::npos);
    }
}

}  // namespace
}  // namespace zarn
