#include "cli/cli.h"

#include <algorithm>
#include <istream>
#include <map>
#include <ostream>

#include "catalogue/category_map.h"
#include "catalogue/name_table.h"
#include "cli/commands.h"
#include "cli/fd_stream.h"
#include "cli/terminal_text.h"
#include "text/utf8.h"
#include "zarn_version.h"

namespace zarn::cli {

namespace {

void PrintVersion(std::ostream& out) { out << "zarn-cli " << kVersion << '\n'; }

const char kUsage[] =
    "Usage: zarn-cli COMMAND [ARGS]\n"
    "\n"
    "Commands:\n"
    "  convert [--category C] [--subtype S] [--exact | --explain] [--] VALUE FROM TO\n"
    "      Print what the Result field shows for VALUE converted from unit FROM\n"
    "      to unit TO. A unit is a whole name, ignoring letter case, or a symbol\n"
    "      or abbreviation such as km, degF or fl oz (with its case: mm is not\n"
    "      Mm). When several pages hold both units and give the same result, it\n"
    "      is printed; when they differ, --category and --subtype choose one.\n"
    "      --exact prints the shortest text that reads back as the same number,\n"
    "      --explain the conversion in words (VALUE FROM = RESULT TO). VALUE '-'\n"
    "      converts each line of standard input.\n"
    "  categories\n"
    "      List the categories, each with its subtypes.\n"
    "  units CATEGORY [SUBTYPE] [--advanced] [--by-size] [--aliases]\n"
    "      List the units of a page, as its lists show them; with --aliases,\n"
    "      the page's symbols and abbreviations, each with its unit.\n"
    "  export\n"
    "      Print every unit table as tab-separated lines.\n"
    "  find WORD...\n"
    "      List the units whose category, subtype or name contains every WORD\n"
    "      (ignoring letter case; only spaces separate words, and words after\n"
    "      the 20th are ignored), as tab-separated category, subtype and unit,\n"
    "      ordered by category; then the symbols and abbreviations that contain\n"
    "      every WORD, each after its unit. Uses the search index zarn.dat\n"
    "      beside the program, building it when missing.\n"
    "  build-index\n"
    "      Build the search index beside the program when it is missing.\n"
    "  --help, --version\n"
    "      Also after a command, before a '--' that ends its options.\n"
    "\n"
    "Exit status: 0 success, 1 a value that is not a number or nothing found,\n"
    "2 usage errors, unknown or ambiguous units, an unusable search index, and\n"
    "output or input that fails.\n";

// True when `option` is among the options of `args`, before any "--".
bool HasOption(const std::vector<std::string>& args, std::string_view option) {
    const auto end = std::find(args.begin(), args.end(), "--");
    return std::find(args.begin(), end, option) != end;
}

int RunCommand(const std::vector<std::string>& args, const std::filesystem::path& programFolder,
               std::istream& in, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << kUsage;
        return kUsageError;
    }
    const std::string& command = args[0];
    if (command == "--help" || command == "-h" || command == "help") {
        out << kUsage;
        return 0;
    }
    if (command == "--version") {
        PrintVersion(out);
        return 0;
    }

    static const std::map<std::string, Command> kCommands = {
        {"convert", RunConvert}, {"categories", RunCategories},  {"units", RunUnits}, {"export", RunExport},
        {"find", RunFind},       {"build-index", RunBuildIndex},
    };
    const auto found = kCommands.find(command);
    if (found == kCommands.end()) {
        err << "zarn-cli: unknown command '" << TerminalText(command) << "'\n" << kUsage;
        return kUsageError;
    }
    // A command's own --help and --version, before a "--" that ends its
    // options, answer as the first argument would.
    if (HasOption(args, "--help")) {
        out << kUsage;
        return 0;
    }
    if (HasOption(args, "--version")) {
        PrintVersion(out);
        return 0;
    }

    // A folder that is not absolute would be looked for in the current folder.
    NameTable& names = NameTable::Instance();
    if (!programFolder.is_absolute() || !names.Load(programFolder / kNameFileName)) {
        err << ToUtf8(kNameFileMissingMessage) << '\n';
        return kUsageError;
    }
    const Context context{names, programFolder, in, out, err};
    return found->second(std::vector<std::string>(args.begin() + 1, args.end()), context);
}

}  // namespace

int Run(const std::vector<std::string>& args, const std::filesystem::path& programFolder, std::istream& in,
        std::ostream& out, std::ostream& err) {
    int status = RunCommand(args, programFolder, in, out, err);
    if (const std::error_code error = WriteError(out)) {
        err << "zarn-cli: write error: " << error.message() << '\n';
        status = kUsageError;
    }
    err.flush();
    return status;
}

}  // namespace zarn::cli
