#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "support/files.h"
#include "support/temp_folder.h"

namespace zarn::test {

// What a piece of code reported when it ran in a child process.
struct ChildRun {
    bool finished = false;  // it ran to its end as the other user
    std::string output;     // what it returned
};

// Runs `body` in a child process as the unprivileged user "nobody", so that
// file permissions bind even when the tests run as root, and returns what
// `body` returned. Without root the child keeps the current, already
// unprivileged user. Test assertions belong in the parent: the child only
// reports what it saw.
ChildRun RunAsOtherUser(const std::function<std::string()>& body);

// Gives `path` to the user that RunAsOtherUser runs as, with `mode`.
void GiveToOtherUser(const std::filesystem::path& path, unsigned mode);

// A temporary folder that the other user may enter and read.
class SharedTempFolder : public TempFolder {
public:
    SharedTempFolder();
};

}  // namespace zarn::test
