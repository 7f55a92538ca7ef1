#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/category_map.h"
#include "catalogue/fetch_units.h"
#include "catalogue/name_table.h"

namespace zarn {
namespace {

std::vector<std::u16string> Labels(std::u16string_view category) {
    std::vector<std::u16string> labels;
    if (const Category* c = FindCategory(category))
        for (const Subtype& s : c->subtypes) labels.emplace_back(s.label);
    return labels;
}

TEST(CategoryMap, HoldsTwentyCategoriesInStoredOrder) {
    const std::vector<std::u16string> expected = {
        u"Acceleration", u"Angeles", u"Area",   u"Computer",  u"Length",    u"Speed",    u"Temperature",
        u"Volume",       u"Mass",    u"Power",  u"Energy",    u"Density",   u"Force",    u"Pressure",
        u"Astronomical", u"Light",   u"Torque", u"Viscosity", u"Frequency", u"Flow Rate"};
    std::vector<std::u16string> names;
    int pages = 0;
    for (const Category& c : Categories()) {
        names.emplace_back(c.name);
        pages += static_cast<int>(c.subtypes.size());
    }
    EXPECT_EQ(names, expected);
    EXPECT_EQ(pages, kPageKindCount);
}

TEST(CategoryMap, NamesTabsInTabOrder) {
    using Tabs = std::vector<std::u16string>;
    EXPECT_EQ(Labels(u"Flow Rate"), (Tabs{u"Mass", u"Mole", u"Volume"}));
    EXPECT_EQ(Labels(u"Light"), (Tabs{u"Illuminance", u"Luminance"}));
    EXPECT_EQ(Labels(u"Viscosity"), (Tabs{u"Dynamic", u"Kinematic"}));
    EXPECT_EQ(Labels(u"Angeles"), (Tabs{u"Angles"}));
    EXPECT_EQ(Labels(u"Torque"), (Tabs{u"Torque"}));
}

TEST(CategoryMap, CreatesPageKindsByExactCategoryName) {
    NameTable names;
    EXPECT_EQ(CreatePageKinds(u"Flow Rate", names).size(), 3u);
    EXPECT_EQ(CreatePageKinds(u"Angeles", names).size(), 1u);
    EXPECT_TRUE(CreatePageKinds(u"Angles", names).empty());
    EXPECT_TRUE(CreatePageKinds(u"angeles", names).empty());
    EXPECT_TRUE(CreatePageKinds(u"Flow Rate ", names).empty());
    EXPECT_TRUE(CreatePageKinds(u"", names).empty());
    EXPECT_EQ(PageKindName(FindCategory(u"Flow Rate")->subtypes[2].kind), "CVolumeFlowPage");
}

TEST(CategoryMap, FillCallsAgreeWithTheirCountsAndOnlyThreeKindsAnnounceAdvancedRows) {
    NameTable names;
    for (const Category& c : Categories())
        for (const Subtype& s : c.subtypes) {
            const auto kind = CreatePageKind(s.kind, names);
            SCOPED_TRACE(std::string(PageKindName(s.kind)));
            for (bool advanced : {false, true}) {
                int announced = -1, filled = -1;
                (kind.get()->*(advanced ? &PageKind::FillAdvancedUnits : &PageKind::FillBasicUnits))(
                    nullptr, announced);
                std::vector<UnitEntry> rows(static_cast<std::size_t>(std::max(announced, 0)));
                (kind.get()->*(advanced ? &PageKind::FillAdvancedUnits : &PageKind::FillBasicUnits))(
                    rows.data(), filled);
                EXPECT_EQ(announced, filled);
            }
            const bool hasAdvanced =
                s.kind == PageKindId::Length || s.kind == PageKindId::Mass || s.kind == PageKindId::Speed;
            if (!hasAdvanced) {
                EXPECT_TRUE(FetchAdvancedUnits(*kind).empty());
            }
        }
}

TEST(CategoryMap, TemperatureConvertsByItsOwnRuleAndOthersLinearly) {
    NameTable names;
    EXPECT_EQ(CreatePageKind(PageKindId::Temperature, names)->ConvertValue(100, 0, 1), 212);
    EXPECT_EQ(CreatePageKind(PageKindId::Length, names)->ConvertValue(100, 0, 1), 0);
    const auto rows = FetchBasicUnits(*CreatePageKind(PageKindId::Temperature, names));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1].name, u"degree Fahrenheit");
    EXPECT_EQ(rows[4].factor, 4);
}

}  // namespace
}  // namespace zarn
