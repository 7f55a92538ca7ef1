#pragma once

#include <span>
#include <string_view>

#include "catalogue/unit_entry.h"

namespace zarn {

class NameTable;

inline constexpr char16_t kSquared = u'\u00B2';
inline constexpr char16_t kCubed = u'\u00B3';
inline constexpr char16_t kDegree = u'\u00BA';

// Replaces one character of a name, counted from 0; a position of -1 is no patch.
struct Patch {
    int position = -1;
    char16_t character = 0;
};

// A row whose name is fixed text.
struct LiteralRow {
    std::u16string_view name;
    double factor;
};

// A row whose name comes from the name file; its key is "Line" followed by the
// table's first key number plus the row index.
struct KeyedRow {
    double factor;
    Patch first{};
    Patch second{};
};

// A fixed table of units: either literal rows, or keyed rows with the number of
// the first key.
struct UnitTable {
    std::span<const LiteralRow> literal{};
    std::span<const KeyedRow> keyed{};
    int firstKey = 0;

    int Count() const;
    // Writes Count() rows into `rows`, in row order.
    void Fill(UnitEntry* rows, const NameTable& names) const;
    // True when `names` holds the key of every keyed row (always for literal rows).
    bool HasKeysIn(const NameTable& names) const;
};

// Applies a patch only where the position lies inside the name.
void ApplyPatch(std::u16string& name, Patch patch);

}  // namespace zarn
