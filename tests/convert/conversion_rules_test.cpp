/*
 * Checks the temperature and linear rules through FormatFixed7, the seven-decimal text the Result
 * field shows. A case therefore passes when the displayed digits match, even if the double differs
 * beyond them. A separate test pins the order in which ConvertLinear combines its factors.
 */
#include <gtest/gtest.h>

#include "catalogue/conversion_rules.h"
#include "convert/result_text.h"

namespace zarn {
namespace {

// Short names for the scale codes that ConvertTemperature takes as its from and to arguments.
constexpr double kC = kCelsiusScale, kF = kFahrenheitScale, kR = kRankineScale, kRe = kReaumurScale,
                 kK = kKelvinScale;

// For temperature cases, from and to are scale codes; for linear cases they are unit factors, as
// in 10 feet: 10 * 0.3048 / 1 = 3.048.
struct RuleCase {
    const char* name;
    bool temperature;
    double value, from, to;
    const char16_t* shown;
};

// Both rules, checked through the printed Result text as users see them.
const RuleCase kRuleCases[] = {
    {"celsius 100 is 212 fahrenheit", true, 100, kC, kF, u"212.0000000"},
    {"celsius -40 is fahrenheit -40", true, -40, kC, kF, u"-40.0000000"},
    {"fahrenheit 98.6 is celsius 37", true, 98.6, kF, kC, u"37.0000000"},
    {"kelvin 0 is celsius -273.15", true, 0, kK, kC, u"-273.1500000"},
    {"celsius 0 is rankine 491.67", true, 0, kC, kR, u"491.6700000"},
    {"celsius 100 is reaumur 80", true, 100, kC, kRe, u"80.0000000"},
    {"reaumur 80 is celsius 100", true, 80, kRe, kC, u"100.0000000"},
    {"celsius 0 is fahrenheit 32", true, 0, kC, kF, u"32.0000000"},
    {"fahrenheit 50 is kelvin 283.15", true, 50, kF, kK, u"283.1500000"},
    {"rankine 50 is kelvin 27.78", true, 50, kR, kK, u"27.7777778"},
    {"rankine 491.67 is celsius 0", true, 491.67, kR, kC, u"0.0000000"},
    {"kelvin 100 is rankine 180", true, 100, kK, kR, u"180.0000000"},
    {"kelvin 300 is reaumur 21.48", true, 300, kK, kRe, u"21.4800000"},
    {"reaumur 0 is fahrenheit 32", true, 0, kRe, kF, u"32.0000000"},
    {"fahrenheit 212 is reaumur 80", true, 212, kF, kRe, u"80.0000000"},
    {"a scale to itself gives the value back", true, 0.1, kC, kC, u"0.1000000"},
    {"codes beyond 3 read as kelvin", true, 5, 7, kK, u"5.0000000"},
    {"negative codes read as kelvin", true, 300, -1, kC, u"26.8500000"},
    {"ten feet in meters", false, 10, 0.3048, 1, u"3.0480000"},
    {"a meter in feet", false, 1, 1, 0.3048, u"3.2808399"},
    {"two thirds rounds in the seventh place", false, 1, 2, 3, u"0.6666667"},
    {"a target factor of 0 gives 0", false, 12.5, 3, 0, u"0.0000000"},
    {"negative zero keeps its sign", false, -0.0, 1, 1, u"-0.0000000"},
    {"a tiny negative result keeps its sign", false, -0.00000001, 1, 1, u"-0.0000000"},
};

TEST(ConversionRules, PrintEveryCaseAsTheResultFieldShowsIt) {
    for (const RuleCase& c : kRuleCases) {
        SCOPED_TRACE(c.name);
        // Worked example: 50 Rankine is 50 * 5 / 9 = 27.777... kelvin, printed as 27.7777778. A
        // tiny negative such as -1e-8 still prints as -0.0000000.
        const double result =
            c.temperature ? ConvertTemperature(c.value, c.from, c.to) : ConvertLinear(c.value, c.from, c.to);
        EXPECT_EQ(FormatFixed7(result), c.shown);
    }
}

// Exact equality is intended: the expected double is value * (from / to), and any other grouping
// changes the last bit.
TEST(ConversionRules, LinearFormsTheRatioBeforeApplyingTheValue) {
    // 3 * 0.1 / 0.3048 rounds to 0.9842519685039371 instead.
    EXPECT_EQ(ConvertLinear(3, 0.1, 0.3048), 0.984251968503937);
}

}  // namespace
}  // namespace zarn
