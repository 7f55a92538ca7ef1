#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarn::cli {

// Up to `limit` entries of `vocabulary` that the user may have meant by
// `typed`, with letters folded: first the entries that contain the typed text
// (shortest first), then the nearest entries by edit distance, an entry's single
// words counting too ("celcius" finds "degree Celsius"). Entries further away
// than a third of the typed length (at least one edit) are never suggested.
std::vector<std::u16string> SuggestNames(std::u16string_view typed,
                                         std::span<const std::u16string> vocabulary, std::size_t limit = 5);

}  // namespace zarn::cli
