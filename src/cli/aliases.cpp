#include "cli/aliases.h"

#include <algorithm>
#include <vector>

#include "text/utf8.h"
#include "convert/unit_list.h"

namespace zarn::cli {

namespace {

std::vector<std::u16string> SplitAtTabs(std::string_view row) {
    std::vector<std::u16string> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = row.find('\t', start);
        fields.push_back(FromUtf8(row.substr(start, tab - start)));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

std::vector<Alias> ParseRows() {
    std::vector<Alias> aliases;
    for (std::string_view row : AliasRows()) {
        if (row.empty() || row.front() == '#') continue;
        std::vector<std::u16string> fields = SplitAtTabs(row);
        // The test of the data file reports a malformed row; the program skips it.
        if (fields.size() != 4) continue;
        aliases.push_back(
            {std::move(fields[0]), std::move(fields[1]), std::move(fields[2]), std::move(fields[3])});
    }
    return aliases;
}

}  // namespace

std::span<const Alias> Aliases() {
    static const std::vector<Alias> aliases = ParseRows();
    return aliases;
}

std::vector<const Alias*> AliasesContaining(std::span<const std::u16string> words) {
    std::vector<const Alias*> found;
    for (const Alias& alias : Aliases()) {
        std::u16string folded = alias.text;
        std::transform(folded.begin(), folded.end(), folded.begin(), FoldCase);
        if (std::all_of(words.begin(), words.end(), [&folded](const std::u16string& word) {
                return folded.find(word) != std::u16string::npos;
            }))
            found.push_back(&alias);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Alias* a, const Alias* b) { return a->category < b->category; });
    return found;
}

}  // namespace zarn::cli
