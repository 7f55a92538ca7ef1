#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "catalogue/name_table.h"
#include "cli/aliases.h"
#include "cli/page_lookup.h"
#include "cli/unit_resolution.h"
#include "text/utf8.h"

namespace zarn {
namespace {

using cli::Alias;

const NameTable& ShippedNames() {
    static const bool loaded = NameTable::Instance().Load(std::filesystem::path(ZARN_PROGRAM_DIR) / "ui.dll");
    EXPECT_TRUE(loaded);
    return NameTable::Instance();
}

std::string Text(const std::u16string& text) { return ToUtf8(text); }

cli::PageRef PageOf(const Alias& alias) {
    const std::vector<cli::PageRef> pages = cli::FindPages(alias.category, alias.subtype);
    return pages.size() == 1 && pages.front().category->name == alias.category ? pages.front()
                                                                               : cli::PageRef{};
}

TEST(Aliases, EveryRowNamesOneUnitOfItsPageThatNoNameHides) {
    std::size_t rows = 0;
    for (std::string_view row : cli::AliasRows())
        if (!row.empty() && row.front() != '#') ++rows;
    EXPECT_EQ(cli::Aliases().size(), rows) << "a row without exactly four tab-separated fields";

    std::set<std::u16string> seen;
    for (const Alias& alias : cli::Aliases()) {
        SCOPED_TRACE(Text(alias.text));
        EXPECT_TRUE(seen.insert(alias.text).second) << "the alias stands for two units";
        const cli::PageRef page = PageOf(alias);
        ASSERT_NE(page.category, nullptr)
            << "no page " << Text(alias.category) << " / " << Text(alias.subtype);
        // Resolving the alias on its own page must reach the row's unit: this
        // fails for a unit the tables lack and for a unit name spelled like the alias.
        const auto found = cli::FindCandidates({&page, 1}, ShippedNames(), alias.text, alias.text);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(Text(found.front().from.name), Text(alias.unit));
    }
}

// How GNU units spells an alias where its own spelling means something else or nothing.
std::string UnitsExpression(const Alias& alias) {
    static const std::map<std::string, std::string> kSpelledOtherwise = {
        {"rad", "radian"}, {"fc", "footcandle"}, {"nt", "nit"},      {"Nm", "N m"},      {"km/h", "km/hr"},
        {"kph", "km/hr"},  {"kg/h", "kg/hr"},    {"m³/h", "m^3/hr"}, {"m3/h", "m^3/hr"}, {"fl oz", "floz"},
        {"st", "stone"},   {"kn", "knot"},       {"b", "bit"},       {"BTU", "btu"},     {"Btu", "btu"},
    };
    const std::string text = Text(alias.text);
    if (const auto other = kSpelledOtherwise.find(text); other != kSpelledOtherwise.end())
        return other->second;
    std::string expression;
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = std::string_view(text).substr(i);
        if (rest.starts_with("²"))
            expression += "^2", i += 2;
        else if (rest.starts_with("³"))
            expression += "^3", i += 2;
        else if (rest.starts_with("·"))
            expression += " ", i += 2;
        else if (rest.starts_with("°"))
            expression += "deg", i += 2;
        else
            expression += text[i++];
    }
    return expression;
}

// The page's factor-1 unit as GNU units writes it.
std::string BaseExpression(const Alias& alias) {
    static const std::map<std::string, std::string> kBase = {
        {"Acceleration", "m/s^2"}, {"Angles", "radian"},   {"Area", "m^2"},
        {"Computer", "mebibyte"},  {"Length", "m"},        {"Speed", "m/s"},
        {"Volume", "m^3"},         {"Mass", "kg"},         {"Power", "W"},
        {"Energy", "J"},           {"Density", "kg/m^3"},  {"Force", "N"},
        {"Pressure", "Pa"},        {"Astronomical", "km"}, {"Illuminance", "lux"},
        {"Luminance", "cd/m^2"},   {"Torque", "N m"},      {"Dynamic", "Pa s"},
        {"Kinematic", "m^2/s"},    {"Frequency", "Hz"},    {"Mole", "mol/s"},
    };
    if (alias.category == u"Flow Rate" && alias.subtype == u"Mass") return "kg/s";
    if (alias.category == u"Flow Rate" && alias.subtype == u"Volume") return "m^3/s";
    const auto base = kBase.find(Text(alias.subtype));
    return base == kBase.end() ? "" : base->second;
}

// GNU units' size of `expression` in `base`, or NaN when it cannot say.
double UnitsSize(const std::string& expression, const std::string& base) {
    const std::string command = "LC_ALL=C.UTF-8 units -t -d 15 -- '" + expression + "' '" + base + "' 2>&1";
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    char line[256] = {};
    if (!pipe || !std::fgets(line, sizeof line, pipe.get())) return NAN;
    char* end = nullptr;
    const double size = std::strtod(line, &end);
    return end == line ? NAN : size;
}

TEST(Aliases, GiveTheSizesThatGnuUnitsGives) {
    if (std::system("units --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "GNU units is not installed: alias sizes not compared (scripts/setup installs it)";
    std::cout
        << "[ INFO     ] Temperature aliases are not compared: their rows hold scale codes, not sizes\n";
    for (const Alias& alias : cli::Aliases()) {
        if (alias.category == u"Temperature") continue;
        SCOPED_TRACE(Text(alias.text));
        const cli::PageRef page = PageOf(alias);
        ASSERT_NE(page.category, nullptr);
        const auto found = cli::FindCandidates({&page, 1}, ShippedNames(), alias.text, alias.text);
        ASSERT_EQ(found.size(), 1u);
        const double ours = found.front().from.factor;
        const double theirs = UnitsSize(UnitsExpression(alias), BaseExpression(alias));
        EXPECT_NEAR(ours / theirs, 1.0, 1e-6) << UnitsExpression(alias) << " in " << BaseExpression(alias);
    }
}

}  // namespace
}  // namespace zarn
