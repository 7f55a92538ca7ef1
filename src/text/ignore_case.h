#pragma once

#include <iterator>
#include <optional>
#include <string_view>

namespace zarn {

// Letters compared as lower case, as the unit lists compare them.
char16_t FoldCase(char16_t c);
// <0, 0 or >0, comparing character by character with letters folded.
int CompareIgnoringCase(std::u16string_view a, std::u16string_view b);
bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b);

// The list's exact search by name: entries 1 to the last, then entry 0; the
// whole name must match, ignoring case. Nothing when no entry matches.
template <typename Names>
std::optional<int> FindByName(const Names& names, std::u16string_view name) {
    const int count = static_cast<int>(std::size(names));
    for (int step = 1; step <= count; ++step) {
        const int index = step % count;
        if (EqualIgnoringCase(names[static_cast<std::size_t>(index)], name)) return index;
    }
    return std::nullopt;
}

}  // namespace zarn
