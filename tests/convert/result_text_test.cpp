#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

#include "catalogue/page_kind.h"
#include "convert/result_text.h"

namespace zarn {
namespace {

class LinearRule : public PageKind {
public:
    void FillBasicUnits(UnitEntry*, int& count) const override { count = 0; }
};

std::optional<std::u16string> Shown(std::u16string_view text, double from = 1, double to = 1) {
    return ResultText(text, LinearRule(), from, to);
}

struct TextCase {
    const char* name;
    std::u16string text;
    std::optional<std::u16string> shown;  // nothing: the Result stays untouched
};

const std::u16string kInvalid(kInvalidNumber);

TEST(ResultText, JudgesTheWholeConvertText) {
    // printf's exact expansion of the double nearest 1e99, a 100-digit number.
    const std::u16string nearest1e99 =
        u"99999999999999996733616880411669127384953318580655547291796177947129584592172786260873986845546905"
        u"6";
    const TextCase cases[] = {
        {"empty text is 0", u"", u"0.0000000"},
        {"only blanks", u"   ", kInvalid},
        {"only a tab", u"\t", kInvalid},
        {"a sign after blanks", u" -", kInvalid},
        {"leading blank", u" 12", u"12.0000000"},
        {"leading tab", u"\t12", u"12.0000000"},
        {"trailing blank", u"12 ", kInvalid},
        {"lone minus", u"-", kInvalid},
        {"lone plus", u"+", kInvalid},
        {"lone point", u".", kInvalid},
        {"point then digits", u".5", u"0.5000000"},
        {"digits then point", u"5.", u"5.0000000"},
        {"explicit plus", u"+2.5", u"2.5000000"},
        {"two points", u"1.2.3", kInvalid},
        {"exponent", u"1e3", u"1000.0000000"},
        {"capital exponent with sign", u"25E-1", u"2.5000000"},
        {"exponent without digits", u"1e", kInvalid},
        {"exponent sign without digits", u"1e+", kInvalid},
        {"comma is no decimal point", u"1,5", kInvalid},
        {"hexadecimal", u"0x10", kInvalid},
        {"infinity word", u"inf", kInvalid},
        {"long infinity word", u"infinity", kInvalid},
        {"nan word", u"nan", kInvalid},
        {"letter", u"12a", kInvalid},
        {"second number", u"1 2", kInvalid},
        {"line break after the number", u"12\r\n", kInvalid},
        {"line break before the number", u"\n12", u"12.0000000"},
        {"placeholder", u"<...>", std::nullopt},
        {"placeholder less a character", u"<..>", kInvalid},
        {"placeholder and a character", u"<...>x", kInvalid},
        {"placeholder after a blank", u" <...>", kInvalid},
        {"negative zero", u"-0", u"-0.0000000"},
        {"overflowing input", u"1e999", kInvalid},
        {"negative overflowing input", u"-1e999", kInvalid},
        {"underflowing input is zero", u"1e-999", u"0.0000000"},
        {"huge exponent digits", u"1e99999999999999999999", kInvalid},
        {"tiny with long zero exponent", u"0.0001e-00000000000000000400", u"0.0000000"},
        {"smallest denormal", u"4.9e-324", u"0.0000000"},
        {"a letter after the 99th character", std::u16string(99, u'1') + u"x", kInvalid},
        {"a digit after the 99th character counts",
         std::u16string(u"0.") + std::u16string(97, u'0') + u"15e105", u"15000000.0000000"},
        {"result longer than 99 characters", u"1e99", nearest1e99 + u".0000000"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Shown(c.text), c.shown);
    }
}

TEST(ResultText, AnOverflowingConversionIsNoNumber) {
    EXPECT_EQ(Shown(u"1e300", 1e48, 1e-51), kInvalid);
    EXPECT_EQ(Shown(u"1", 1e48, 1e-51),
              u"100000000000000008875297456822475820631590236227648713806838922023001592416000347129025769378"
              u"1000192.0000000");
}

TEST(ResultText, ParsingIsCorrectlyRounded) {
    EXPECT_EQ(ParseNumber(u"0.1"), 0.1);
    EXPECT_EQ(ParseNumber(u"2.2250738585072011e-308"), 2.2250738585072011e-308);
    EXPECT_EQ(ParseNumber(u"9007199254740993"), 9007199254740992.0);  // ties to even
}

TEST(ResultText, IgnoresALocaleWithADecimalComma) {
    const char* locales[] = {"de_DE.UTF-8", "de_DE", "fr_FR.UTF-8", "C.UTF-8"};
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    bool commaLocale = false;
    for (const char* name : locales)
        if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point[0] == ',') {
            commaLocale = true;
            break;
        }
    EXPECT_EQ(Shown(u"1.5"), u"1.5000000");
    EXPECT_EQ(Shown(u"1,5"), kInvalid);
    EXPECT_EQ(Shown(u"-1e-9"), u"-0.0000000");
    std::setlocale(LC_ALL, previous.c_str());
    if (!commaLocale) GTEST_SKIP() << "no locale with a decimal comma is installed";
}

}  // namespace
}  // namespace zarn
