#pragma once

#include <string>
#include <string_view>

#include "catalogue/unit_entry.h"

namespace zarn {

class PageKind;

// A value with at most 10 significant digits and no trailing zeros: plain for
// 1e-4 <= |value| < 1e15 ("3.785411784"), otherwise in exponent form
// ("2.54e-11", "1e+300"). Always the C locale's '.'.
std::u16string FormatSignificant(double value);

// The conversion in words, "VALUE FROM = RESULT TO": VALUE is the Convert text
// without surrounding blanks, FROM and TO the unit names, RESULT the converted
// value by FormatSignificant. Empty while the text is empty, not a number (the
// placeholder included) or converts to no finite value.
std::u16string ConversionLine(std::u16string_view convertText, const PageKind& rule, const UnitEntry& from,
                              const UnitEntry& to);

}  // namespace zarn
