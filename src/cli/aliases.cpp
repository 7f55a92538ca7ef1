#include "cli/aliases.h"

#include <vector>

#include "cli/utf8.h"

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
        aliases.push_back({std::move(fields[0]), std::move(fields[1]), std::move(fields[2]), std::move(fields[3])});
    }
    return aliases;
}

}  // namespace

std::span<const Alias> Aliases() {
    static const std::vector<Alias> aliases = ParseRows();
    return aliases;
}

std::u16string AliasesOf(std::u16string_view category, std::u16string_view subtype, std::u16string_view unit) {
    if (subtype.empty()) subtype = category;
    std::u16string list;
    for (const Alias& alias : Aliases())
        if (alias.category == category && alias.subtype == subtype && alias.unit == unit)
            list += (list.empty() ? u"" : u", ") + alias.text;
    return list;
}

}  // namespace zarn::cli
