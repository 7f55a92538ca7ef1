#include "convert/unit_list.h"

#include <algorithm>
#include <vector>

namespace zarn {

void SortUnits(std::span<UnitEntry> units, bool alphabetical) {
    if (alphabetical)
        std::sort(units.begin(), units.end(), [](const UnitEntry& a, const UnitEntry& b) {
            return CompareIgnoringCase(a.name, b.name) < 0;
        });
    else
        std::sort(units.begin(), units.end(),
                  [](const UnitEntry& a, const UnitEntry& b) { return a.factor < b.factor; });
}

std::optional<int> FindUnitByName(std::span<const UnitEntry> units, std::u16string_view name) {
    std::vector<std::u16string_view> names;
    names.reserve(units.size());
    for (const UnitEntry& unit : units) names.push_back(unit.name);
    return FindByName(names, name);
}

}  // namespace zarn
