#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarn {

class SearchIndex;
struct SearchRecord;

// What a search that matches no unit says.
inline constexpr std::u16string_view kNothingFoundMessage = u"No item was found";

// A search uses at most this many words; words after them are ignored.
inline constexpr std::size_t kMaxSearchWords = 20;

// The words of a search text: pieces between space characters (U+0020 only, so
// a tab stays inside its word), empty pieces skipped, letters folded to one
// case, the first kMaxSearchWords of them.
std::vector<std::u16string> SearchWords(std::u16string_view text);

// True when every (folded) word occurs in the category, subtype or unit of the
// record, compared with letters folded. With no words every record matches.
bool MatchesAllWords(std::span<const std::u16string> words, const SearchRecord& record);

// A row of the search result, texts as read back from the index.
struct FoundUnit {
    std::u16string category;
    std::u16string subtype;
    std::u16string unit;

    bool operator==(const FoundUnit&) const = default;
};

// Reads the open index from its start and returns the records that contain
// every word of `text`, ordered by category text; rows of one category keep
// the order of the index.
std::vector<FoundUnit> SearchUnits(SearchIndex& index, std::u16string_view text);

}  // namespace zarn
