#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "catalogue/unit_entry.h"
#include "text/ignore_case.h"

namespace zarn {

// Sorts a page's table by name ignoring case, or by factor ascending.
void SortUnits(std::span<UnitEntry> units, bool alphabetical);

std::optional<int> FindUnitByName(std::span<const UnitEntry> units, std::u16string_view name);

}  // namespace zarn
