#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue/program_folder.h"
#include "search/search_test_support.h"

namespace zarn {
namespace {

namespace fs = std::filesystem;

TEST(ProgramFolder, IsTheFolderOfTheLinkedExecutableOrNothing) {
    test::TempFolder folder;
    fs::create_symlink("/opt/zarn/lib/zarn/zarn-cli", folder.Path() / "absolute");
    fs::create_symlink("zarn-cli", folder.Path() / "relative");
    EXPECT_EQ(ProgramFolderOf(folder.Path() / "absolute"), fs::path("/opt/zarn/lib/zarn"));
    EXPECT_EQ(ProgramFolderOf(folder.Path() / "relative"), fs::path());
    EXPECT_EQ(ProgramFolderOf(folder.Path() / "missing"), fs::path());

    EXPECT_EQ(ProgramFolder(), fs::read_symlink("/proc/self/exe").parent_path());
}

}  // namespace
}  // namespace zarn
