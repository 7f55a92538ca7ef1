#include "catalogue/page_kind.h"

#include "catalogue/unit_table.h"
#include "catalogue/conversion_rules.h"

namespace zarn {

void PageKind::FillAdvancedUnits(UnitEntry*, int& count) const { count = 0; }

double PageKind::ConvertValue(double value, double fromFactor, double toFactor) const {
    return ConvertLinear(value, fromFactor, toFactor);
}

TablePageKind::TablePageKind(const UnitTable& basic, const UnitTable* advanced, const NameTable& names)
    : m_basic(basic), m_advanced(advanced), m_names(names) {}

void TablePageKind::FillBasicUnits(UnitEntry* table, int& count) const {
    count = m_basic.Count();
    if (table) m_basic.Fill(table, m_names);
}

void TablePageKind::FillAdvancedUnits(UnitEntry* table, int& count) const {
    if (!m_advanced) {
        PageKind::FillAdvancedUnits(table, count);
        return;
    }
    count = m_advanced->Count();
    if (table) m_advanced->Fill(table, m_names);
}

double TemperaturePageKind::ConvertValue(double value, double fromFactor, double toFactor) const {
    return ConvertTemperature(value, fromFactor, toFactor);
}

}  // namespace zarn
