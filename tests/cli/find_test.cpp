/*
 * Tests the find and build-index commands against a private copy of the program folder, so that
 * the index they create lands beside a copied name file instead of in the build tree. Some tests
 * write hand-made indexes with RecordBytes to control which records exist. Others let find build
 * the index from the catalogue. Each printed row is category, subtype and name, separated by tabs;
 * an empty subtype is printed as the category name. Rows are sorted by category, and every query
 * word must match.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/cli_run.h"
#include "search/search_test_support.h"

namespace zarn {
namespace {

using test::Outcome;
using test::RecordBytes;
using test::RunCli;
using test::TempFolder;
using test::WriteFile;

// The exact text expected on standard error when the index path cannot be used.
constexpr char kCorrupted[] = "Zarn is corrupted. Please reinstall the program.\n";

// A program folder of its own, holding the shipped name file.
class FindCommand : public testing::Test {
protected:
    // Each test gets a fresh TempFolder holding only the name file, so an index left by one test
    // can never be seen by another.
    void SetUp() override {
        std::filesystem::copy_file(std::filesystem::path(ZARN_PROGRAM_DIR) / "ui.dll",
                                   m_folder.Path() / "ui.dll");
    }

    // The private folder is passed as the program folder, and standard input is empty.
    Outcome Run(const std::vector<std::string>& args) { return RunCli(args, "", m_folder.Path()); }

    TempFolder m_folder;
};

// No index exists at first; find creates one at Index(), and the upper-case query still matches
// "degree Celsius".
TEST_F(FindCommand, BuildsTheMissingIndexBesideTheProgramAndPrintsTheRows) {
    const Outcome o = Run({"find", "CELSIUS"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "Temperature\tTemperature\tdegree Celsius\n");
    EXPECT_EQ(o.err, "");
    EXPECT_TRUE(std::filesystem::is_regular_file(m_folder.Index()));
}

TEST_F(FindCommand, PrintsMatchesOfAnExistingIndexInCategoryOrder) {
    // The records are written in the order Length, Flow Rate, Area, and the expected output
    // reverses that order, which shows the sorting by category.
    WriteFile(m_folder.Index(), RecordBytes(u"Length", u"", u"foot [Canada]") +
                                    RecordBytes(u"Flow Rate", u"Mass", u"foot\u00B3 water/second") +
                                    RecordBytes(u"Area", u"", u"foot\u00B2"));
    const std::string expected =
        "Area\tArea\tfoot\u00B2\nFlow Rate\tMass\tfoot\u00B3 water/second\nLength\tLength\tfoot [Canada]\n";
    EXPECT_EQ(Run({"find", "foot"}).out, expected);
    // Empty arguments, spaces around words and several words inside one argument are all accepted.
    // A subtype word such as "mass" matches as well.
    EXPECT_EQ(Run({"find", "Foot", "", "canada"}).out, "Length\tLength\tfoot [Canada]\n");
    EXPECT_EQ(Run({"find", " canada  foot "}).out, "Length\tLength\tfoot [Canada]\n");
    EXPECT_EQ(Run({"find", "mass", "water"}).out, "Flow Rate\tMass\tfoot\u00B3 water/second\n");
}

TEST_F(FindCommand, ReportsNothingFoundAnUnusableIndexAndMissingWords) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        bool indexIsAFolder;
        int status;
        const char* err;
    } cases[] = {
        {"no match", {"find", "parsec", "celsius"}, false, 1, "No item was found\n"},
        {"a tab is not a separator", {"find", "degree\tcelsius"}, false, 1, "No item was found\n"},
        {"index cannot be read", {"find", "celsius"}, true, 2, kCorrupted},
        {"index cannot be read when building it", {"build-index"}, true, 2, kCorrupted},
        {"no words", {"find"}, false, 2, "Usage: zarn-cli find WORD...\n"},
        {"only white space", {"find", " ", "\t"}, false, 2, "Usage: zarn-cli find WORD...\n"},
        {"only Unicode white space",
         {"find", "\u00A0", "\u3000\u2003\u2029"},
         false,
         2,
         "Usage: zarn-cli find WORD...\n"},
        {"only the end of the options", {"find", "--"}, false, 2, "Usage: zarn-cli find WORD...\n"},
        {"unknown option", {"find", "--colour", "foot"}, false, 2, "zarn-cli: unknown option '--colour'\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case uses its own folder. With indexIsAFolder, the index path is a directory, so
        // find and build-index both fail with kCorrupted.
        TempFolder folder;
        std::filesystem::copy_file(m_folder.Path() / "ui.dll", folder.Path() / "ui.dll");
        if (c.indexIsAFolder) std::filesystem::create_directory(folder.Index());
        std::istringstream in;
        std::ostringstream out, err;
        // Nothing may reach standard output in any case. A tab does not separate words, so
        // "degree\tcelsius" is one word that matches nothing. Unicode spaces do separate words,
        // which leaves no words and gives the usage message.
        EXPECT_EQ(cli::Run(c.args, folder.Path(), in, out, err), c.status);
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(), c.err);
    }
}

TEST_F(FindCommand, TakesHelpVersionAndTheEndOfTheOptions) {
    WriteFile(m_folder.Index(),
              RecordBytes(u"Length", u"", u"foot [Canada]") + RecordBytes(u"Misc", u"", u"--help --"));
    EXPECT_EQ(Run({"find", "--", "canada"}).out, "Length\tLength\tfoot [Canada]\n");
    // After "--", both "--help" and a second "--" are search words, matched against the Misc
    // record that contains them.
    EXPECT_EQ(Run({"find", "--", "--help", "--"}).out, "Misc\tMisc\t--help --\n");

    std::filesystem::remove(m_folder.Index());
    const Outcome help = Run({"find", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("find WORD..."), std::string::npos);
    EXPECT_EQ(Run({"find", "foot", "--version"}).out, "zarn-cli " ZARN_PROJECT_VERSION "\n");
    EXPECT_FALSE(std::filesystem::exists(m_folder.Index()));
}

TEST_F(FindCommand, BuildIndexBuildsOnlyAMissingIndex) {
    EXPECT_EQ(Run({"build-index"}).status, 0);
    // The built index holds the record for kelvin, in the same byte form that RecordBytes
    // produces.
    const std::string built = test::ReadFile(m_folder.Index());
    EXPECT_NE(built.find(RecordBytes(u"Temperature", u"", u"kelvin")), std::string::npos);

    // An existing index, even an empty one, is left as it is. An extra operand makes build-index a
    // usage error.
    WriteFile(m_folder.Index(), "");
    EXPECT_EQ(Run({"build-index"}).status, 0);
    EXPECT_EQ(test::ReadFile(m_folder.Index()), "");
    EXPECT_EQ(Run({"build-index", "now"}).status, 2);
}

TEST_F(FindCommand, FindsUnitsAcrossTheWholeCatalogue) {
    const Outcome footCanada = Run({"find", "canada", "FOOT"});
    EXPECT_NE(footCanada.out.find("Length\tLength\tfoot [Canada]\n"), std::string::npos);
    // A word also matches inside a longer word, as with "football". Units that lack "canada" drop
    // out.
    EXPECT_NE(footCanada.out.find("Length\tLength\tfootball field [Canada]\n"), std::string::npos);
    EXPECT_EQ(footCanada.out.find("arpent"), std::string::npos);

    const Outcome foot = Run({"find", "foot"});
    EXPECT_NE(foot.out.find("Light\tIlluminance\tFootcandle\n"), std::string::npos);
    EXPECT_NE(foot.out.find("Light\tLuminance\tFootlambert\n"), std::string::npos);
    // Area rows must come before Length rows, which shows the category order across the whole
    // catalogue.
    EXPECT_LT(foot.out.find("\nArea\t"), foot.out.find("\nLength\t"));
}

}  // namespace
}  // namespace zarn
