#include "convert/conversion_line.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "catalogue/page_kind.h"
#include "convert/result_text.h"

namespace zarn {

namespace {

constexpr int kSignificantDigits = 10;
constexpr int kLowestPlainExponent = -4;
constexpr int kFirstExponentForm = 15;

std::u16string_view Trimmed(std::u16string_view text) {
    while (!text.empty() && IsNumberSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsNumberSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::u16string Widened(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

}  // namespace

std::u16string FormatSignificant(double value) {
    if (value == 0.0) return u"0";  // also -0: no sign on nothing

    // Rounding to 10 digits first decides the exponent, so that 999999999999999.9
    // becomes 1e+15 and not a 16-digit plain number.
    char buffer[64];
    const auto printed = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                       kSignificantDigits - 1);
    const std::string scientific(buffer, printed.ptr);  // "-d.ddddddddde+XX"
    const std::size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    const bool negative = scientific.front() == '-';

    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (scientific[i] != '.') digits.push_back(scientific[i]);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text = negative ? "-" : "";
    if (exponent >= kLowestPlainExponent && exponent < kFirstExponentForm) {
        if (exponent < 0) {
            text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        } else {
            const auto whole = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                text += digits + std::string(whole - digits.size(), '0');
            } else {
                text += digits.substr(0, whole) + "." + digits.substr(whole);
            }
        }
    } else {
        text += digits.substr(0, 1);
        if (digits.size() > 1) text += "." + digits.substr(1);
        text += scientific.substr(e);  // "e-11", "e+300": as printf writes exponents
    }
    return Widened(text);
}

std::u16string ConversionLine(std::u16string_view convertText, const PageKind& rule, const UnitEntry& from,
                              const UnitEntry& to) {
    const std::u16string_view value = Trimmed(convertText);
    if (value.empty()) return {};
    const std::optional<double> number = ParseNumber(convertText);
    if (!number) return {};
    const double result = rule.ConvertValue(*number, from.factor, to.factor);
    if (!std::isfinite(result)) return {};
    return std::u16string(value) + u' ' + from.name + u" = " + FormatSignificant(result) + u' ' + to.name;
}

}  // namespace zarn
