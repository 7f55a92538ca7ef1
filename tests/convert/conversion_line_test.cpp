/*
 * Checks the two text helpers behind the conversion sentence. FormatSignificant prints a double
 * with at most ten significant digits, dropping trailing zeros and switching to an exponent for
 * very small or very large magnitudes. ConversionLine joins the typed text, the source unit, the
 * converted value and the target unit, or gives empty text when nothing can be converted; it takes
 * the conversion from the PageKind it is handed.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

#include "catalogue/conversion_rules.h"
#include "catalogue/page_kind.h"
#include "convert/conversion_line.h"
#include "convert/result_text.h"

namespace zarn {
namespace {

// Casts each UTF-16 unit to char, which is only faithful for ASCII; every expected text in these
// tests is ASCII.
std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

// The cases pin both switch points: 0.0001 stays plain but 0.00009999 takes an exponent, and
// 123456789012345 stays plain while 999999999999999.9, rounded to ten digits, becomes 1e+15.
TEST(FormatSignificant, WritesTenSignificantDigitsPlainOrWithAnExponent) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {3.7854117840000003, "3.785411784"},
        {212, "212"},
        {-40, "-40"},
        {1.0 / 3.0, "0.3333333333"},
        {0.1 + 0.2, "0.3"},
        {2.54e-11, "2.54e-11"},
        {0.0001, "0.0001"},
        {0.00009999, "9.999e-05"},
        {-0.000123456789012, "-0.000123456789"},  // the tenth digit, 0, dropped
        {123456789012345.0, "123456789000000"},
        {999999999999999.9, "1e+15"},  // rounds up into the exponent form
        {1e15, "1e+15"},
        {-1e300, "-1e+300"},
        {5280.0000653, "5280.000065"},
        {0.0, "0"},
        {-0.0, "0"},
        {std::numeric_limits<double>::denorm_min(), "4.940656458e-324"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Narrow(FormatSignificant(c.value)), c.text);
    }
}

// setlocale changes the whole process, so the C locale is restored before the check and a failing
// expectation cannot leave later tests in the German locale.
TEST(FormatSignificant, IgnoresTheLocalesDecimalComma) {
    const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
    if (!german) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    const std::string text = Narrow(FormatSignificant(3.5));
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(text, "3.5");
}

// Keeps PageKind's own ConvertValue, which the cases expect to scale by the factor ratio: 1 gallon
// gives 0.003785411784 / 0.001 = 3.785411784 liter.
class Linear : public PageKind {
public:
    void FillBasicUnits(UnitEntry*, int& count) const override { count = 0; }
};

// Routes to the temperature rule, so a UnitEntry's number is read as a scale code (Celsius 0,
// Fahrenheit 1) rather than a factor.
class Temperature : public Linear {
public:
    double ConvertValue(double value, double from, double to) const override {
        return ConvertTemperature(value, from, to);
    }
};

TEST(ConversionLine, SaysWhatTheResultMeansOrNothing) {
    const UnitEntry gallon{u"gallon [US, liquid]", 0.003785411784};
    const UnitEntry liter{u"liter", 0.001};
    const UnitEntry microinch{u"microinch", 2.54e-8};
    const UnitEntry kilometer{u"kilometer", 1000};
    const UnitEntry meter{u"meter", 1};
    const UnitEntry celsius{u"degree Celsius", 0};
    const UnitEntry fahrenheit{u"degree Fahrenheit", 1};
    const std::u16string longOne = u"1." + std::u16string(398, u'0');  // 400 characters

    const struct {
        const char* name;
        std::u16string text;
        const PageKind& rule;
        const UnitEntry& from;
        const UnitEntry& to;
        std::u16string line;
    } cases[] = {
        {"plain", u"1", Linear(), gallon, liter, u"1 gallon [US, liquid] = 3.785411784 liter"},
        {"exponent form", u"1", Linear(), microinch, kilometer, u"1 microinch = 2.54e-11 kilometer"},
        {"negative", u"-2.5", Linear(), kilometer, meter, u"-2.5 kilometer = -2500 meter"},
        {"temperature", u"100", Temperature(), celsius, fahrenheit,
         u"100 degree Celsius = 212 degree Fahrenheit"},
        {"text kept as typed, blanks trimmed", u"  1e3", Linear(), meter, kilometer,
         u"1e3 meter = 1 kilometer"},
        {"a 400-character number", longOne, Linear(), meter, kilometer,
         longOne + u" meter = 0.001 kilometer"},
        {"empty text", u"", Linear(), meter, kilometer, u""},
        {"not a number", u"12x", Linear(), meter, kilometer, u""},
        {"placeholder", std::u16string(kPlaceholder), Linear(), meter, kilometer, u""},
        {"no finite result", u"1e308", Linear(), kilometer, microinch, u""},
    };
    // In the last case, 1e308 kilometers times 1000 / 2.54e-8 leaves the double range, and that
    // infinite result gives no line at all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Narrow(ConversionLine(c.text, c.rule, c.from, c.to)), Narrow(c.line));
    }
}

}  // namespace
}  // namespace zarn
