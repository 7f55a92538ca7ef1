#include <ostream>

#include "cli/commands.h"
#include "cli/terminal_text.h"
#include "cli/utf8.h"
#include "search/search_index.h"
#include "search/white_space.h"
#include "search/word_search.h"

namespace zarn::cli {

namespace {

constexpr int kNothingFound = 1;
constexpr int kFailure = 2;

constexpr char kCorruptedMessage[] = "Zarn is corrupted. Please reinstall the program.";
constexpr char kNothingFoundMessage[] = "No item was found";

}  // namespace

int RunFind(const std::vector<std::string>& args, const Context& context) {
    // The words form one search text, as if typed with spaces between them.
    std::u16string text;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.starts_with("--")) {
            context.err << "zarn-cli: unknown option '" << TerminalText(arg) << "'\n";
            return kFailure;
        } else {
            text += (text.empty() ? u"" : u" ") + FromUtf8(arg);
        }
    }
    // As in the window, a text of only white space is no search.
    if (IsBlank(text)) {
        context.err << "Usage: zarn-cli find WORD...\n";
        return kFailure;
    }
    SearchIndex index(CataloguePages(context.names));
    if (!index.Open(context.programFolder)) {
        context.err << kCorruptedMessage << '\n';
        return kFailure;
    }
    const std::vector<FoundUnit> found = SearchUnits(index, text);
    if (found.empty()) {
        context.err << kNothingFoundMessage << '\n';
        return kNothingFound;
    }
    for (const FoundUnit& row : found)
        context.out << ToUtf8(row.category) << '\t' << ToUtf8(row.subtype) << '\t' << ToUtf8(row.unit)
                    << '\n';
    return 0;
}

int RunBuildIndex(const std::vector<std::string>& args, const Context& context) {
    if (!args.empty()) {
        context.err << "zarn-cli: build-index takes no arguments\n";
        return kFailure;
    }
    SearchIndex index(CataloguePages(context.names));
    if (!index.Open(context.programFolder)) {
        context.err << kCorruptedMessage << '\n';
        return kFailure;
    }
    return 0;
}

}  // namespace zarn::cli
