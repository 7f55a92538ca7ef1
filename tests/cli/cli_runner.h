#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace zarn::test {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs zarn-cli in-process on the streams given; the outcome's `out` stays empty.
inline Outcome RunCliOn(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                        const std::filesystem::path& folder = ZARN_PROGRAM_DIR) {
    std::ostringstream err;
    const int status = cli::Run(args, folder, in, out, err);
    return {status, "", err.str()};
}

// Runs zarn-cli in-process with `input` as standard input, by default with the
// build tree's program folder.
inline Outcome RunCli(const std::vector<std::string>& args, const std::string& input = "",
                      const std::filesystem::path& folder = ZARN_PROGRAM_DIR) {
    std::istringstream in(input);
    std::ostringstream out;
    Outcome outcome = RunCliOn(args, in, out, folder);
    outcome.out = out.str();
    return outcome;
}

}  // namespace zarn::test
