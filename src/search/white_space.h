#pragma once

#include <string_view>

namespace zarn {

// White space as the Find field judges it when it trims its text: the ASCII
// blanks and controls tab to carriage return, U+0085, and every space, line
// and paragraph separator of Unicode (U+00A0, U+2003, U+3000, ...).
bool IsWhiteSpace(char16_t c);

// True when `text` holds nothing but white space (also when it is empty).
bool IsBlank(std::u16string_view text);

}  // namespace zarn
