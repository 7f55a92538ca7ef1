#pragma once

// The catalogue as the program ships it, with the name file beside the executables.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/category_map.h"
#include "catalogue/fetch_units.h"
#include "catalogue/name_table.h"
#include "support/shipped_names.h"

namespace zarn::testing {

using test::ShippedNameFile;
using test::ShippedNames;

inline std::vector<UnitEntry> RowsOf(PageKindId kind, bool advanced = false) {
    const auto page = CreatePageKind(kind, ShippedNames());
    return advanced ? FetchAdvancedUnits(*page) : FetchBasicUnits(*page);
}

// For messages: the text with every non-ASCII character shown as '?'.
inline std::string Narrow(std::u16string_view text) {
    std::string narrow;
    for (char16_t c : text) narrow += c < 0x80 ? static_cast<char>(c) : '?';
    return narrow;
}

inline const UnitEntry* RowNamed(const std::vector<UnitEntry>& rows, std::u16string_view name) {
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const UnitEntry& r) { return r.name == name; });
    return row == rows.end() ? nullptr : &*row;
}

inline double FactorNamed(const std::vector<UnitEntry>& rows, std::u16string_view name) {
    const UnitEntry* row = RowNamed(rows, name);
    if (!row) ADD_FAILURE() << "no row named " << Narrow(name);
    return row ? row->factor : 0;
}

}  // namespace zarn::testing
