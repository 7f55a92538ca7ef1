#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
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

enum class List { Basic, Advanced };

std::vector<UnitEntry> RowsOf(PageKindId kind, List list = List::Basic) {
    return testing::RowsOf(kind, list == List::Advanced);
}

std::string Converted(PageKindId kind, std::u16string_view value, double from, double to) {
    const auto rule = CreatePageKind(kind, ShippedNames());
    return Narrow(ResultText(value, *rule, from, to).value_or(u"<untouched>"));
}

// Conversions that follow from how the units are defined; each would show a
// mistyped or misplaced factor.
TEST(GeometryTables, LiteralUnitsConvertByTheirDefinitions) {
    struct Case {
        PageKindId kind;
        List list;
        std::u16string value, from, to;
        std::string shown;
    };
    const Case cases[] = {
        {K::Length, List::Advanced, u"5280", u"foot [survey]", u"mile [survey, US]", "1.0000000"},
        {K::Length, List::Advanced, u"660", u"foot [survey]", u"furlong [survey]", "1.0000000"},
        {K::Length, List::Advanced, u"1", u"mile [international]", u"foot [international, U.S.]",
         "5280.0000000"},
        {K::Length, List::Advanced, u"3", u"mile [nautical, international]", u"league [nautical]",
         "1.0000000"},
        {K::Length, List::Advanced, u"16.5", u"foot [international, U.S.]", u"rod", "1.0000000"},
        {K::Length, List::Advanced, u"6", u"pied de roi", u"toise", "1.0000000"},
        {K::Length, List::Advanced, u"144", u"ligne [France]", u"Paris foot", "1.0000000"},
        {K::Length, List::Advanced, u"500", u"sadzhen", u"verst", "1.0000000"},
        {K::Length, List::Advanced, u"1000", u"pace [Roman]", u"mile [Roman, ancient]", "1.0000000"},
        {K::Length, List::Advanced, u"3", u"pie [Spanish]", u"vara [Spanish]", "1.0000000"},
        {K::Length, List::Advanced, u"1", u"megaparsec", u"kiloparsec", "1000.0000000"},
        {K::Length, List::Advanced, u"1", u"kiloyard", u"yard", "1000.0000000"},
        {K::Length, List::Advanced, u"1", u"millimicron", u"nanometer", "1.0000000"},
        {K::Length, List::Advanced, u"1", u"hubble", u"light year", "1000000000.0000000"},
        {K::Length, List::Basic, u"1", u"league [nautical]", u"meter", "5556.0000000"},
        {K::Length, List::Basic, u"1", u"yard", u"feet", "3.0000000"},
        {K::Volume, List::Basic, u"1", u"dekameter\u00B3", u"meter\u00B3", "1000.0000000"},
        {K::Volume, List::Basic, u"1", u"yard\u00B3", u"foot\u00B3", "27.0000000"},
        {K::Volume, List::Basic, u"1", u"foot\u00B3", u"inch\u00B3", "1728.0000000"},
        {K::Volume, List::Basic, u"1", u"hectoliter", u"liter", "100.0000000"},
        {K::Volume, List::Basic, u"1", u"gallon [UK]", u"pint [UK]", "8.0000000"},
        {K::Volume, List::Basic, u"1", u"kilometer\u00B3", u"megaliter", "1000000.0000000"},
        {K::Speed, List::Basic, u"1", u"knot", u"kilometer/hour", "1.8520000"},
        {K::Speed, List::Basic, u"1", u"mile/second", u"mile/hour (mph)", "3600.0000000"},
        {K::Speed, List::Advanced, u"1", u"furlong/fortnight [survey]", u"millimeter/hour", "598.7154762"},
        {K::Speed, List::Advanced, u"1", u"kilometer/hour", u"meter/minute", "16.6666667"},
        {K::Speed, List::Advanced, u"1", u"nautical mile/hour", u"knot", "1.0000000"},
        {K::Speed, List::Advanced, u"1", u"megameter/day", u"dekameter/day", "100000.0000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.value) + " " + Narrow(c.from) + " to " + Narrow(c.to));
        const auto rows = RowsOf(c.kind, c.list);
        EXPECT_EQ(Converted(c.kind, c.value, FactorNamed(rows, c.from), FactorNamed(rows, c.to)), c.shown);
    }
}

// Keyed rows are named by the name file; they are addressed here by row.
TEST(GeometryTables, KeyedUnitsConvertByTheirDefinitions) {
    struct Case {
        const char* name;
        PageKindId kind;
        std::u16string value;
        std::size_t from, to;
        std::string shown;
    };
    const Case cases[] = {
        {"acre to meter squared", K::Area, u"1", 0, 83, "4046.8564224"},
        {"hectare to are", K::Area, u"1", 28, 4, "100.0000000"},
        {"yard squared to foot squared", K::Area, u"1", 108, 69, "9.0000000"},
        {"kilometer squared to hectare", K::Area, u"1", 76, 28, "100.0000000"},
        {"full circle to degree", K::Angles, u"1", 13, 3, "360.0000000"},
        {"degree to arcminute", K::Angles, u"1", 3, 4, "60.0000000"},
        {"1/4 circle to compass point", K::Angles, u"1", 11, 6, "8.0000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = RowsOf(c.kind);
        ASSERT_LT(std::max(c.from, c.to), rows.size());
        EXPECT_EQ(Converted(c.kind, c.value, rows[c.from].factor, rows[c.to].factor), c.shown);
    }
}

// A conversion found by name in the advanced list must mean the same unit in the
// basic list; only the names the basic list alone carries may be missing.
TEST(GeometryTables, BasicAndAdvancedListsAgreeOnSharedNames) {
    struct Case {
        PageKindId kind;
        std::set<std::u16string> basicOnly;
    };
    const Case cases[] = {
        {K::Length, {u"feet", u"inch", u"league", u"mile"}},
        {K::Speed, {u"mach (speed of sound [air])", u"mile/hour (mph)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PageKindName(c.kind));
        const auto advanced = RowsOf(c.kind, List::Advanced);
        std::map<std::u16string, double> advancedFactors;
        for (const UnitEntry& r : advanced) advancedFactors.emplace(r.name, r.factor);
        std::set<std::u16string> missing;
        for (const UnitEntry& r : RowsOf(c.kind)) {
            const auto shared = advancedFactors.find(r.name);
            if (shared == advancedFactors.end())
                missing.insert(r.name);
            else
                EXPECT_EQ(r.factor, shared->second) << Narrow(r.name);
        }
        EXPECT_EQ(missing, c.basicOnly);
    }
}

}  // namespace
}  // namespace zarn
