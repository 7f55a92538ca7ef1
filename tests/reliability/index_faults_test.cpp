#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "support/cli_run.h"
#include "fault_support.h"
#include "search/search_test_support.h"

namespace zarn {
namespace {

namespace fs = std::filesystem;
using test::Outcome;
using test::ReadFile;
using test::WriteFile;

// zarn-cli run on a program folder of its own.
test::Outcome RunCli(const fs::path& folder, const std::vector<std::string>& args) {
    return test::RunCli(args, "", folder);
}

std::string RandomBytes(unsigned seed, std::size_t size) {
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(generator() & 0xFF);
    return bytes;
}

// A program folder with the shipped name file and the index the program builds.
class IndexFaults : public testing::Test {
protected:
    void SetUp() override {
        fs::copy_file(fs::path(ZARN_PROGRAM_DIR) / "ui.dll", m_folder.Path() / "ui.dll");
        ASSERT_EQ(RunCli(m_folder.Path(), {"build-index"}).status, 0);
        m_whole = ReadFile(m_folder.Index());
        ASSERT_FALSE(m_whole.empty());
    }

    test::TempFolder m_folder;
    std::string m_whole;
};

// A search reads the file as it is: rows from records that are whole, nothing
// from the damage, and the file is neither rebuilt nor changed. Deleting it is
// the way back to a whole index.
TEST_F(IndexFaults, AnIndexReplacedByRandomBytesIsReadButNeverRebuiltOrChanged) {
    const std::size_t firstRecord = test::RecordBytes(u"Acceleration", u"", u"celo").size();
    ASSERT_EQ(m_whole.substr(0, firstRecord), test::RecordBytes(u"Acceleration", u"", u"celo"));
    const std::string celsius = "Temperature\tTemperature\tdegree Celsius\n";
    struct Case {
        std::string name;
        std::string bytes;
        int status;
        std::string out;
        std::string err;
    };
    std::vector<Case> cases;
    // A random count is almost always beyond the end of the file, which ends
    // reading inside the first record; these seeds give such counts.
    for (unsigned seed = 1; seed <= 8; ++seed)
        cases.push_back({"random bytes, seed " + std::to_string(seed), RandomBytes(seed, 1000 * seed), 1, "",
                         "No item was found\n"});
    cases.push_back({"the first record whole, random bytes after it",
                     m_whole.substr(0, firstRecord) + RandomBytes(99, 5000), 1, "", "No item was found\n"});
    cases.push_back(
        {"whole up to the Temperature page, random bytes after it",
         m_whole.substr(0, m_whole.find(test::RecordBytes(u"Temperature", u"", u"degree Fahrenheit"))) +
             RandomBytes(7, 50000),
         0, celsius, ""});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(m_folder.Index(), c.bytes);
        const Outcome found = RunCli(m_folder.Path(), {"find", "celsius"});
        EXPECT_EQ(found.status, c.status);
        EXPECT_EQ(found.out, c.out);
        EXPECT_EQ(found.err, c.err);
        EXPECT_EQ(RunCli(m_folder.Path(), {"build-index"}).status, 0);
        EXPECT_TRUE(ReadFile(m_folder.Index()) == c.bytes);
        EXPECT_EQ(m_folder.Entries(), (std::vector<std::string>{"ui.dll", "zarn.dat"}));
    }

    fs::remove(m_folder.Index());
    EXPECT_EQ(RunCli(m_folder.Path(), {"find", "celsius"}).out, celsius);
    EXPECT_TRUE(ReadFile(m_folder.Index()) == m_whole);
}

// A damaged name file gives no index, and an index older than the name file is
// built again, so that a restored name file reaches the search.
TEST_F(IndexFaults, AnIndexFollowsARestoredNameFile) {
    const fs::path names = m_folder.Path() / "ui.dll";
    const std::string shipped = ReadFile(names);
    const std::string celo = "Acceleration\tAcceleration\tcelo\n";
    fs::remove(m_folder.Index());

    WriteFile(names, "");
    const Outcome damaged = RunCli(m_folder.Path(), {"find", "celo"});
    EXPECT_EQ(damaged.status, 2);
    EXPECT_EQ(damaged.err, "Zarn is corrupted. Please reinstall the program.\n");
    EXPECT_EQ(m_folder.Entries(), (std::vector<std::string>{"ui.dll"}));

    WriteFile(names, shipped);
    EXPECT_EQ(RunCli(m_folder.Path(), {"find", "celo"}).out, celo);
    EXPECT_TRUE(ReadFile(m_folder.Index()) == m_whole);

    // As an earlier program left it: built from a name file without names,
    // before the shipped one was put back.
    const std::string nameless = test::RecordBytes(u"Acceleration", u"", u"");
    WriteFile(m_folder.Index(), nameless);
    fs::last_write_time(m_folder.Index(), fs::last_write_time(names) - std::chrono::hours(1));
    const Outcome restored = RunCli(m_folder.Path(), {"find", "celo"});
    EXPECT_EQ(restored.status, 0);
    EXPECT_EQ(restored.out, celo);
    EXPECT_TRUE(ReadFile(m_folder.Index()) == m_whole);
    EXPECT_EQ(m_folder.Entries(), (std::vector<std::string>{"ui.dll", "zarn.dat"}));
}

}  // namespace
}  // namespace zarn
