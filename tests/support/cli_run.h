#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace zarn::test {

// What one zarn-cli command printed and returned.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs zarn-cli in-process with `input` as its standard input.
inline Outcome RunCli(const std::vector<std::string>& args, const std::string& input = "",
                      const std::filesystem::path& folder = ZARN_PROGRAM_DIR) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = cli::Run(args, folder, in, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace zarn::test
