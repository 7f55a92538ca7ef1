#include <algorithm>
#include <ostream>

#include "cli/aliases.h"
#include "cli/commands.h"
#include "cli/utf8.h"
#include "search/search_index.h"
#include "search/word_search.h"

namespace zarn::cli {

namespace {

constexpr int kNothingFound = 1;
constexpr int kFailure = 2;

constexpr char kCorruptedMessage[] = "Zarn is corrupted. Please reinstall the program.";
constexpr char kNothingFoundMessage[] = "No item was found";

bool IsBlank(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) {
        return c == u' ' || (c >= u'\t' && c <= u'\r');
    });
}

}  // namespace

int RunFind(const std::vector<std::string>& args, const Context& context) {
    // The arguments form one search text, as if typed with spaces between them.
    std::u16string text;
    for (const std::string& arg : args) text += (text.empty() ? u"" : u" ") + FromUtf8(arg);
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
    const std::vector<const Alias*> aliases = AliasesContaining(SearchWords(text));
    if (found.empty() && aliases.empty()) {
        context.err << kNothingFoundMessage << '\n';
        return kNothingFound;
    }
    for (const FoundUnit& row : found)
        context.out << ToUtf8(row.category) << '\t' << ToUtf8(row.subtype) << '\t' << ToUtf8(row.unit)
                    << '\n';
    // Then the symbols and abbreviations that contain the words, each after its
    // unit, so that they can be discovered.
    for (const Alias* alias : aliases)
        context.out << ToUtf8(alias->category) << '\t' << ToUtf8(alias->subtype) << '\t' << ToUtf8(alias->unit)
                    << '\t' << ToUtf8(alias->text) << '\n';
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
