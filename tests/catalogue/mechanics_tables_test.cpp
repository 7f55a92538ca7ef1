#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "catalogue/category_map.h"
#include "catalogue/fetch_units.h"
#include "catalogue/name_table.h"
#include "catalogue/shipped_catalogue.h"
#include "convert/result_text.h"

namespace zarn {
namespace {

using namespace zarn::testing;

using K = PageKindId;

// The Result text for `value` converted between two factors of the page kind.
std::u16string Converted(PageKindId kind, std::u16string_view value, double from, double to) {
    const auto rule = CreatePageKind(kind, ShippedNames());
    return ResultText(value, *rule, from, to).value_or(u"<untouched>");
}

TEST(MechanicsTables, LiteralUnitsConvertByTheirFactors) {
    struct Case {
        PageKindId kind;
        std::u16string value, from, to, shown;
    };
    const Case cases[] = {
        // A standard atmosphere is deliberately 101325.01 pascal here.
        {K::Pressure, u"1", u"atmosphere [standard]", u"pascal", u"101325.0100000"},
        {K::Pressure, u"760", u"torr", u"atmosphere [standard]", u"0.9999999"},
        {K::Pressure, u"1", u"kip/inch\u00B2", u"pound-force/inch\u00B2 (PSI)", u"1000.0000000"},
        {K::Pressure, u"1", u"kilogram-force/centimeter\u00B2", u"atmosphere [technical]", u"1.0000000"},
        {K::Pressure, u"1", u"bar", u"millibar", u"1000.0000000"},
        {K::Power, u"1", u"Btu/hour [I.T.]", u"watt", u"0.2930711"},
        {K::Power, u"1", u"kilocalorie/hour [I.T.]", u"watt", u"1.1630000"},
        {K::Power, u"1", u"ton of refrigeration", u"Btu/hour [I.T.]", u"12000.0000000"},
        {K::Power, u"1", u"million Btu/hour [I.T.]", u"Btu/hour [I.T.]", u"1000000.0000000"},
        {K::Power, u"1", u"watt", u"joule/hour", u"3600.0000000"},
        {K::Power, u"1", u"horsepower [metric]", u"cheval vapeur", u"1.0000000"},
        {K::Power, u"1", u"pound foot\u00B2/second\u00B3", u"foot poundal/second", u"1.0000000"},
        {K::Torque, u"1", u"foot pound-force", u"inch pound-force", u"12.0000000"},
        {K::Torque, u"1", u"kilonewton meter", u"newton centimeter", u"100000.0000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.from) + " to " + Narrow(c.to));
        const auto rows = RowsOf(c.kind);
        EXPECT_EQ(Narrow(Converted(c.kind, c.value, FactorNamed(rows, c.from), FactorNamed(rows, c.to))),
                  Narrow(c.shown));
    }
}

// Keyed rows are named by the name file; they are addressed here by row.
TEST(MechanicsTables, KeyedUnitsConvertByTheirFactors) {
    struct Case {
        const char* name;
        PageKindId kind;
        std::u16string value;
        std::size_t from, to;
        std::u16string shown;
    };
    const Case cases[] = {
        {"standard gravity to meter/second squared", K::Acceleration, u"1", 7, 16, u"9.8066500"},
        {"mile/hour minute to mile/hour second", K::Acceleration, u"60", 17, 18, u"1.0000000"},
        {"kip to pound-force", K::Force, u"1", 10, 2, u"1000.0000000"},
        {"kilogram-force to newton", K::Force, u"1", 9, 1, u"9.8066500"},
        {"kilowatt hour to joule", K::Energy, u"1", 50, 40, u"3600000.0000000"},
        {"Btu to joule", K::Energy, u"1", 2, 40, u"1055.0559000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = RowsOf(c.kind);
        ASSERT_LT(std::max(c.from, c.to), rows.size());
        EXPECT_EQ(Narrow(Converted(c.kind, c.value, rows[c.from].factor, rows[c.to].factor)),
                  Narrow(c.shown));
    }
}

TEST(MechanicsTables, SuperscriptsAndDegreeMarksAreTheirOwnCharacters) {
    const auto power = RowsOf(K::Power);
    EXPECT_EQ(std::count_if(power.begin(), power.end(),
                            [](const UnitEntry& r) { return r.name == u"pound foot\u00B2/second\u00B3"; }),
              1);
    std::vector<std::u16string> cubicMeterRows;
    for (const UnitEntry& r : power)
        if (r.name.starts_with(u"meter\u00B3 ")) cubicMeterRows.push_back(r.name);
    EXPECT_EQ(cubicMeterRows,
              (std::vector<std::u16string>{u"meter\u00B3 atmosphere/hour", u"meter\u00B3 atmosphere/minute",
                                           u"meter\u00B3 atmosphere/second"}));

    // Each "[0ºC]"-style mark of Pressure uses U+00BA, never a degree sign.
    int marks = 0;
    for (const UnitEntry& r : RowsOf(K::Pressure)) {
        const auto at = r.name.find(u"C]");
        if (at == std::u16string::npos) continue;
        ++marks;
        SCOPED_TRACE(Narrow(r.name));
        ASSERT_GT(at, 0u);
        EXPECT_EQ(r.name[at - 1], u'\u00BA');
    }
    EXPECT_EQ(marks, 17);
}

}  // namespace
}  // namespace zarn
