#pragma once

#include <filesystem>

namespace zarn {

// The folder of the executable that `link` names (a link such as
// /proc/self/exe), with links resolved; empty when the link cannot be read or
// does not name an absolute path.
std::filesystem::path ProgramFolderOf(const std::filesystem::path& link);

// The folder of the running executable, found once per process; empty when it
// cannot be found (without /proc). The programs then stop at start: the
// current folder is no substitute, as any user could put files there.
const std::filesystem::path& ProgramFolder();

}  // namespace zarn
