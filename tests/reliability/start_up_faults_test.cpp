#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/start_up.h"
#include "catalogue/name_table.h"
#include "fault_support.h"
#include "platform/message_box.h"

namespace zarn {
namespace {

namespace fs = std::filesystem;

// The window's start with a name file that the user may not read: the stop
// message asks to reinstall, and the program must end before any window.
TEST(StartUpFaults, ANameFileTheUserMayNotReadStopsWithTheReinstallMessage) {
    test::SharedTempFolder folder;
    fs::copy_file(fs::path(ZARN_PROGRAM_DIR) / "ui.dll", folder.Path() / "ui.dll");
    const std::string before = test::ReadFile(folder.Path() / "ui.dll");
    fs::permissions(folder.Path() / "ui.dll", fs::perms::none);

    const test::ChildRun run = test::RunAsOtherUser([&] {
        std::string shown;
        platform::SetMessagePresenter([&](QWidget*, const platform::StopMessage& message) {
            shown += message.caption.toStdString() + ": " + message.text.toStdString() + "\n";
        });
        const bool loaded = LoadNameFile(folder.Path());
        return (loaded ? "loaded\n" : "not loaded\n") + shown +
               std::to_string(NameTable::Instance().PairCount());
    });
    fs::permissions(folder.Path() / "ui.dll", fs::perms::owner_read);  // for the check below, when not root
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.output, "not loaded\nError: Zarn corrupted. Please reinstall the software.\n0");
    EXPECT_EQ(test::ReadFile(folder.Path() / "ui.dll"), before);
}

// Without the program's folder (no /proc) the window stops as without its name
// file, even where the current folder holds one.
TEST(StartUpFaults, NoProgramFolderStopsWithTheReinstallMessage) {
    test::SharedTempFolder current;
    fs::copy_file(fs::path(ZARN_PROGRAM_DIR) / "ui.dll", current.Path() / "ui.dll");
    const fs::path previous = fs::current_path();
    fs::current_path(current.Path());
    std::vector<std::string> shown;
    platform::SetMessagePresenter([&](QWidget*, const platform::StopMessage& message) {
        shown.push_back(message.caption.toStdString() + ": " + message.text.toStdString());
    });
    const bool loaded = LoadNameFile(fs::path()) || LoadNameFile(".");
    platform::SetMessagePresenter({});
    fs::current_path(previous);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(shown, std::vector<std::string>(2, "Error: Zarn corrupted. Please reinstall the software."));
    EXPECT_EQ(NameTable::Instance().PairCount(), 0u);
}

}  // namespace
}  // namespace zarn
