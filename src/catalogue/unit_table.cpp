#include "catalogue/unit_table.h"

#include <string>

#include "catalogue/name_table.h"

namespace zarn {

namespace {

std::u16string RowKey(int number) {
    const std::string key = "Line" + std::to_string(number);
    return std::u16string(key.begin(), key.end());
}

}  // namespace

int UnitTable::Count() const { return static_cast<int>(keyed.empty() ? literal.size() : keyed.size()); }

void ApplyPatch(std::u16string& name, Patch patch) {
    if (patch.position >= 0 && static_cast<std::size_t>(patch.position) < name.size())
        name[static_cast<std::size_t>(patch.position)] = patch.character;
}

void UnitTable::Fill(UnitEntry* rows, const NameTable& names) const {
    if (keyed.empty()) {
        for (std::size_t i = 0; i < literal.size(); ++i) {
            rows[i].name = literal[i].name;
            rows[i].factor = literal[i].factor;
        }
        return;
    }
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        rows[i].name = names.Lookup(RowKey(firstKey + static_cast<int>(i)));
        ApplyPatch(rows[i].name, keyed[i].first);
        ApplyPatch(rows[i].name, keyed[i].second);
        rows[i].factor = keyed[i].factor;
    }
}

bool UnitTable::HasKeysIn(const NameTable& names) const {
    for (std::size_t i = 0; i < keyed.size(); ++i)
        if (!names.HasKey(RowKey(firstKey + static_cast<int>(i)))) return false;
    return true;
}

}  // namespace zarn
