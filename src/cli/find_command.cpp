#include <ostream>

#include "cli/aliases.h"
#include "cli/commands.h"
#include "cli/terminal_text.h"
#include "text/utf8.h"
#include "search/search_index.h"
#include "search/white_space.h"
#include "search/word_search.h"

namespace zarn::cli {

int RunFind(const std::vector<std::string>& args, const Context& context) {
    // The words form one search text, as if typed with spaces between them.
    std::u16string text;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.starts_with("--")) {
            context.err << "zarn-cli: unknown option '" << TerminalText(arg) << "'\n";
            return kUsageError;
        } else {
            text += (text.empty() ? u"" : u" ") + FromUtf8(arg);
        }
    }
    // As in the window, a text of only white space is no search.
    if (IsBlank(text)) {
        context.err << "Usage: zarn-cli find WORD...\n";
        return kUsageError;
    }
    SearchIndex index(CataloguePages(context.names));
    if (!index.Open(context.programFolder)) {
        context.err << ToUtf8(kIndexUnusableMessage) << '\n';
        return kUsageError;
    }
    const std::vector<FoundUnit> found = SearchUnits(index, text);
    const std::vector<const Alias*> aliases = AliasesContaining(SearchWords(text));
    if (found.empty() && aliases.empty()) {
        context.err << ToUtf8(kNothingFoundMessage) << '\n';
        return kNoResult;
    }
    for (const FoundUnit& row : found)
        context.out << ToUtf8(row.category) << '\t' << ToUtf8(row.subtype) << '\t' << ToUtf8(row.unit)
                    << '\n';
    // Then the symbols and abbreviations that contain the words, each after its
    // unit, so that they can be discovered.
    for (const Alias* alias : aliases)
        context.out << ToUtf8(alias->category) << '\t' << ToUtf8(alias->subtype) << '\t'
                    << ToUtf8(alias->unit) << '\t' << ToUtf8(alias->text) << '\n';
    return 0;
}

int RunBuildIndex(const std::vector<std::string>& args, const Context& context) {
    if (!args.empty()) {
        context.err << "zarn-cli: build-index takes no arguments\n";
        return kUsageError;
    }
    SearchIndex index(CataloguePages(context.names));
    if (!index.Open(context.programFolder)) {
        context.err << ToUtf8(kIndexUnusableMessage) << '\n';
        return kUsageError;
    }
    return 0;
}

}  // namespace zarn::cli
