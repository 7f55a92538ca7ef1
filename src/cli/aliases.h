#pragma once

#include <span>
#include <string>
#include <string_view>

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

// The aliases of one unit, separated by ", "; empty when it has none. An empty
// subtype stands for the category's only tab, as in search results.
std::u16string AliasesOf(std::u16string_view category, std::u16string_view subtype, std::u16string_view unit);

}  // namespace zarn::cli
