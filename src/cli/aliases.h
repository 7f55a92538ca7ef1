#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarn::cli {

// A symbol or common abbreviation that stands for one unit of one page.
struct Alias {
    std::u16string text;      // matched with its case: mm and Mm differ
    std::u16string category;  // the stored category string
    std::u16string subtype;   // the tab label
    std::u16string unit;      // the unit's name as the page's tables spell it
};

// The rows of data/aliases.tsv as built into the program, comment lines included.
std::span<const std::string_view> AliasRows();

// Every alias, in the order of the data file.
std::span<const Alias> Aliases();

// The aliases whose text contains every one of the search words (already
// folded to one case), compared with letters folded; in category order.
std::vector<const Alias*> AliasesContaining(std::span<const std::u16string> words);

}  // namespace zarn::cli
