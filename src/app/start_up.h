#pragma once

#include <filesystem>

namespace zarn {

// Loads the process-wide name table from the name file in `folder`. When the
// file cannot be read, or `folder` is not absolute (the program's folder was
// not found), shows the stop message that asks the user to reinstall and
// returns false: the program must then end before any window appears.
bool LoadNameFile(const std::filesystem::path& folder);

}  // namespace zarn
