#include "convert/result_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "catalogue/page_kind.h"

namespace zarn {

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Copies the digits at `at` into `out`; returns how many there were.
std::size_t TakeDigits(std::u16string_view text, std::size_t& at, std::string& out) {
    const std::size_t start = at;
    while (at < text.size() && IsDigit(text[at])) out.push_back(static_cast<char>(text[at++]));
    return at - start;
}

// When from_chars reports a value out of range, tells overflow from underflow by
// the decimal exponent of the leading significant digit.
bool Overflows(const std::string& mantissa, long long exponent) {
    long long leading = 0;
    const std::size_t point = mantissa.find('.');
    const std::size_t intDigits = point == std::string::npos ? mantissa.size() : point;
    const std::size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string::npos) return false;
    leading = first < intDigits ? static_cast<long long>(intDigits - first)
                                : -static_cast<long long>(first - intDigits - 1);
    return leading + exponent > 0;
}

}  // namespace

bool IsNumberSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

std::optional<double> ParseNumber(std::u16string_view text) {
    if (text.empty()) return 0.0;  // nothing to consume: the whole text was read
    // Leading white space is skipped only in front of a number: blanks alone
    // are not consumed, so they are no number.
    std::size_t at = 0;
    while (at < text.size() && IsNumberSpace(text[at])) ++at;
    if (at == text.size()) return std::nullopt;

    bool negative = false;
    if (text[at] == u'+' || text[at] == u'-') negative = text[at++] == u'-';

    std::string mantissa;
    std::size_t digits = TakeDigits(text, at, mantissa);
    if (at < text.size() && text[at] == u'.') {
        mantissa.push_back('.');
        ++at;
        digits += TakeDigits(text, at, mantissa);
    }
    if (digits == 0) return std::nullopt;

    std::string exponentDigits;
    bool negativeExponent = false;
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        std::size_t e = at + 1;
        if (e < text.size() && (text[e] == u'+' || text[e] == u'-')) negativeExponent = text[e++] == u'-';
        if (e < text.size() && IsDigit(text[e])) {
            at = e;
            TakeDigits(text, at, exponentDigits);
        }
    }
    if (at != text.size()) return std::nullopt;

    std::string number = mantissa;
    if (!exponentDigits.empty()) number += (negativeExponent ? "e-" : "e") + exponentDigits;
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Only the sign of the decimal magnitude matters here, so a long exponent is capped.
        const std::size_t nonZero = exponentDigits.find_first_not_of('0');
        const std::string significant = nonZero == std::string::npos ? "0" : exponentDigits.substr(nonZero);
        long long exponent = significant.size() > 9 ? 1'000'000'000LL : std::stoll(significant);
        if (negativeExponent) exponent = -exponent;
        value = Overflows(mantissa, exponent) ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc() || end != number.data() + number.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::u16string FormatFixed7(double value) {
    // to_chars prints the exact decimal expansion rounded to nearest, like
    // printf, but never with the locale's decimal separator.
    std::string buffer(400, '\0');
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 7);
    return std::u16string(buffer.data(), result.ptr);
}

std::optional<std::u16string> ResultText(std::u16string_view convertText, const PageKind& rule,
                                         double fromFactor, double toFactor) {
    const std::optional<double> value = ParseNumber(convertText);
    if (!value) {
        if (convertText == kPlaceholder) return std::nullopt;
        return std::u16string(kInvalidNumber);
    }
    const double result = rule.ConvertValue(*value, fromFactor, toFactor);
    if (!std::isfinite(result)) return std::u16string(kInvalidNumber);
    return FormatFixed7(result);
}

}  // namespace zarn
