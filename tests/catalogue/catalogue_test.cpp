#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "catalogue/category_map.h"
#include "catalogue/fetch_units.h"
#include "catalogue/name_table.h"
#include "convert/result_text.h"
#include "convert/unit_list.h"
#include "catalogue/shipped_catalogue.h"

namespace zarn {
namespace {

using namespace zarn::testing;

using K = PageKindId;

struct Tables {
    std::vector<UnitEntry> basic, advanced;
};

Tables TablesOf(PageKindId kind) {
    const auto page = CreatePageKind(kind, ShippedNames());
    return {FetchBasicUnits(*page), FetchAdvancedUnits(*page)};
}

// A keyed table's names come from the name file, so without one they are empty.
bool IsKeyed(PageKindId kind) {
    const NameTable noNames;
    const std::vector<UnitEntry> rows = FetchBasicUnits(*CreatePageKind(kind, noNames));
    return !rows.empty() && rows.front().name.empty();
}

std::vector<PageKindId> AllKinds() {
    std::vector<PageKindId> kinds;
    for (int i = 0; i < kPageKindCount; ++i) kinds.push_back(static_cast<PageKindId>(i));
    return kinds;
}

TEST(Catalogue, EveryTableHasItsRowCount) {
    const std::map<PageKindId, std::pair<std::size_t, std::size_t>> counts = {
        {K::Acceleration, {22, 0}},
        {K::Angles, {14, 0}},
        {K::Area, {121, 0}},
        {K::Computer, {7, 0}},
        {K::Length, {11, 295}},
        {K::Speed, {12, 70}},
        {K::Temperature, {5, 0}},
        {K::Volume, {74, 0}},
        {K::Mass, {22, 194}},
        {K::Power, {77, 0}},
        {K::Energy, {86, 0}},
        {K::Density, {18, 0}},
        {K::Force, {14, 0}},
        {K::Pressure, {98, 0}},
        {K::Astronomical, {6, 0}},
        {K::Illuminance, {8, 0}},
        {K::Luminance, {8, 0}},
        {K::Torque, {16, 0}},
        {K::DynamicViscosity, {23, 0}},
        {K::KinematicViscosity, {28, 0}},
        {K::Frequency, {17, 0}},
        {K::MassFlow, {36, 0}},
        {K::MoleFlow, {20, 0}},
        {K::VolumeFlow, {160, 0}},
    };
    std::size_t rows = 0, tables = 0;
    for (PageKindId kind : AllKinds()) {
        SCOPED_TRACE(std::string(PageKindName(kind)));
        const Tables t = TablesOf(kind);
        EXPECT_EQ(t.basic.size(), counts.at(kind).first);
        EXPECT_EQ(t.advanced.size(), counts.at(kind).second);
        rows += t.basic.size() + t.advanced.size();
        tables += t.advanced.empty() ? 1u : 2u;
    }
    EXPECT_EQ(rows, 1462u);
    EXPECT_EQ(tables, 27u);
}

// The synonyms of each base unit, and no other row, have factor 1 (keyed rows
// by row index), so a value passes between any two of them unchanged.
TEST(Catalogue, OnlyTheBaseUnitsHaveFactorOne) {
    struct Base {
        PageKindId kind;
        bool advanced;
        std::vector<std::u16string> names;
        std::vector<std::size_t> keyedRows;
    };
    const Base bases[] = {
        {K::Acceleration, false, {}, {16}},
        {K::Angles, false, {}, {0}},
        {K::Area, false, {}, {15, 83}},
        {K::Computer, false, {}, {3}},
        {K::Length, false, {u"meter"}, {}},
        {K::Length, true, {u"meter"}, {}},
        {K::Speed, false, {u"meter/second"}, {}},
        {K::Speed, true, {u"benz", u"meter/second"}, {}},
        {K::Volume, false, {u"kiloliter", u"meter\u00B3", u"stere"}, {}},
        {K::Mass, false, {u"kilogram"}, {}},
        {K::Mass, true, {u"kilogram", u"libra", u"newton square second/meter", u"seer [Pakistan]"}, {}},
        {K::Power, false, {u"joule/second", u"newton meter/second", u"var", u"volt ampere", u"watt"}, {}},
        {K::Energy, false, {}, {40, 78, 85}},
        {K::Density, false, {}, {0}},
        {K::Force, false, {}, {1}},
        {K::Pressure, false, {u"kilogram/meter second\u00B2", u"newton/meter\u00B2", u"pascal"}, {}},
        {K::Astronomical, false, {}, {1}},
        {K::Illuminance, false, {u"Lumen / m\u00B2", u"Lux", u"Meter Candle"}, {}},
        {K::Luminance, false, {u"Candela / m\u00B2", u"Nit"}, {}},
        {K::Torque, false, {u"newton meter"}, {}},
        {K::DynamicViscosity, false, {}, {8, 11, 12, 14}},
        {K::KinematicViscosity, false, {u"m\u00B2/second"}, {}},
        {K::Frequency, false, {}, {0, 4, 10}},
        {K::MassFlow, false, {u"kilogram/second"}, {}},
        {K::MoleFlow, false, {u"mole/second"}, {}},
        {K::VolumeFlow, false, {u"kiloliter/second", u"meter\u00B3/second", u"stere/second"}, {}},
    };
    for (const Base& base : bases) {
        SCOPED_TRACE(std::string(PageKindName(base.kind)) + (base.advanced ? " advanced" : " basic"));
        const std::vector<UnitEntry> rows = RowsOf(base.kind, base.advanced);
        const auto rule = CreatePageKind(base.kind, ShippedNames());
        std::vector<std::u16string> names;
        std::vector<std::size_t> indexes;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].factor == 1.0) {
                names.push_back(rows[i].name);
                indexes.push_back(i);
            }
        std::sort(names.begin(), names.end());
        if (base.names.empty())
            EXPECT_EQ(indexes, base.keyedRows);
        else
            EXPECT_EQ(names, base.names);
        for (std::size_t from : indexes)
            for (std::size_t to : indexes)
                EXPECT_EQ(ResultText(u"-98765.4321098", *rule, rows[from].factor, rows[to].factor),
                          u"-98765.4321098");
    }
}

// Two names equal but for case would be indistinguishable when a list searches
// or sorts by name.
TEST(Catalogue, NoTwoNamesOfATableDifferOnlyInCase) {
    for (PageKindId kind : AllKinds())
        for (bool advanced : {false, true}) {
            SCOPED_TRACE(std::string(PageKindName(kind)) + (advanced ? " advanced" : " basic"));
            std::vector<UnitEntry> rows = RowsOf(kind, advanced);
            SortUnits(rows, true);
            for (std::size_t i = 1; i < rows.size(); ++i)
                EXPECT_FALSE(EqualIgnoringCase(rows[i - 1].name, rows[i].name)) << Narrow(rows[i].name);
        }
}

double PowerOfTen(int exponent) { return std::stod("1e" + std::to_string(exponent)); }

// The factor that the per-time or decimal-prefix rule derives for a row, if one does.
struct Derivation {
    std::u16string from;
    double factor;
};

std::vector<Derivation> Derive(const UnitEntry& row, const std::map<std::u16string, double>& byName) {
    static const std::pair<std::u16string, double> kPeriods[] = {
        {u"/day", 86400}, {u"/hour", 3600}, {u"/minute", 60}, {u"/fortnight", 1209600}};
    static const std::pair<std::u16string, int> kPrefixes[] = {
        {u"yocto", -24}, {u"zepto", -21}, {u"atto", -18}, {u"femto", -15}, {u"pico", -12}, {u"nano", -9},
        {u"micro", -6},  {u"milli", -3},  {u"centi", -2}, {u"deci", -1},   {u"deka", 1},   {u"hecto", 2},
        {u"kilo", 3},    {u"myria", 4},   {u"mega", 6},   {u"giga", 9},    {u"tera", 12},  {u"peta", 15},
        {u"exa", 18},    {u"zetta", 21},  {u"yotta", 24}};
    std::vector<Derivation> found;
    for (const auto& [period, seconds] : kPeriods)
        if (const auto at = row.name.find(period); at != std::u16string::npos) {
            std::u16string perSecond = row.name;
            perSecond.replace(at, period.size(), u"/second");
            if (const auto base = byName.find(perSecond); base != byName.end())
                found.push_back({perSecond, base->second / seconds});
        }
    for (const auto& [prefix, power] : kPrefixes)
        if (row.name.starts_with(prefix)) {
            const std::u16string rest = row.name.substr(prefix.size());
            const auto base = byName.find(rest);
            if (base == byName.end()) continue;
            const std::u16string beforeSlash = rest.substr(0, rest.find(u'/'));
            const int times = beforeSlash.find(u'\u00B3') != std::u16string::npos   ? 3
                              : beforeSlash.find(u'\u00B2') != std::u16string::npos ? 2
                                                                                    : 1;
            found.push_back({rest, base->second * PowerOfTen(power * times)});
        }
    return found;
}

TEST(Catalogue, PerTimeAndPrefixedRowsFollowTheirRules) {
    // The gigaparsec is listed with its own size, not as 10^9 parsec.
    const std::u16string kExceptions[] = {u"gigaparsec"};
    int checked = 0;
    for (PageKindId kind : AllKinds()) {
        // Keyed tables list every factor as measured, not derived by these rules.
        if (IsKeyed(kind)) continue;
        const Tables t = TablesOf(kind);
        for (const std::vector<UnitEntry>* rows : {&t.basic, &t.advanced}) {
            std::map<std::u16string, double> byName;
            for (const UnitEntry& row : *rows) byName.emplace(row.name, row.factor);
            for (const UnitEntry& row : *rows) {
                if (std::find(std::begin(kExceptions), std::end(kExceptions), row.name) !=
                    std::end(kExceptions))
                    continue;
                // Equal within rounding: a row that both rules derive, such as
                // centiliter/day from centiliter/second and from liter/day, cannot
                // match both derivations to the last bit.
                for (const Derivation& d : Derive(row, byName)) {
                    ++checked;
                    EXPECT_DOUBLE_EQ(row.factor, d.factor)
                        << PageKindName(kind) << ": " << std::string(row.name.begin(), row.name.end())
                        << " from " << std::string(d.from.begin(), d.from.end());
                }
            }
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace zarn
