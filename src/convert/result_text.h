#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarn {

class PageKind;

inline constexpr std::u16string_view kPlaceholder = u"<...>";
inline constexpr std::u16string_view kInvalidNumber = u"<invalid number>";

// The white space a number may be preceded by: space, tab, and the line and
// page breaks of the C locale.
bool IsNumberSpace(char16_t c);

// The number that the whole text spells: optional leading white space, sign,
// digits with at most one '.', optional exponent. The empty text is 0, but
// white space alone is no number. No hexadecimal, no infinity or not-a-number
// words. Correctly rounded; a magnitude too large for a double is an infinity.
std::optional<double> ParseNumber(std::u16string_view text);

// The value printed as "%.7f" in the C locale, whatever the process locale.
std::u16string FormatFixed7(double value);

// The text the Result field shows for a Convert text converted by `rule` between
// two units, or nothing when the Result must stay untouched (the placeholder).
std::optional<std::u16string> ResultText(std::u16string_view convertText, const PageKind& rule,
                                         double fromFactor, double toFactor);

}  // namespace zarn
