#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace zarn {
class NameTable;
}

namespace zarn::cli {

// Exit status: 0 success; kNoResult when a result is not a number or nothing
// was found; kUsageError for usage errors, unknown or ambiguous units, a
// missing name file, an unusable index, and input or output that fails.
inline constexpr int kNoResult = 1;
inline constexpr int kUsageError = 2;

struct Context {
    const NameTable& names;
    const std::filesystem::path& programFolder;
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

using Command = int (*)(const std::vector<std::string>& args, const Context& context);

int RunConvert(const std::vector<std::string>& args, const Context& context);
int RunCategories(const std::vector<std::string>& args, const Context& context);
int RunUnits(const std::vector<std::string>& args, const Context& context);
int RunExport(const std::vector<std::string>& args, const Context& context);
int RunFind(const std::vector<std::string>& args, const Context& context);
int RunBuildIndex(const std::vector<std::string>& args, const Context& context);

}  // namespace zarn::cli
