#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace zarn::cli {

// Runs zarn-cli with its arguments (without the program name). The name file is
// read from `programFolder`. Returns the exit status: 0 success, 1 a value that
// is not a number (or nothing found), 2 usage errors, unknown units, and
// output or input that fails (reported with its reason).
int Run(const std::vector<std::string>& args, const std::filesystem::path& programFolder, std::istream& in,
        std::ostream& out, std::ostream& err);

}  // namespace zarn::cli
