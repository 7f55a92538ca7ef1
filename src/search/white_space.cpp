#include "search/white_space.h"

#include <algorithm>

namespace zarn {

bool IsWhiteSpace(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == u'\u0085' || c == u'\u00A0' || c == u'\u1680' ||
           (c >= u'\u2000' && c <= u'\u200A') || c == u'\u2028' || c == u'\u2029' || c == u'\u202F' ||
           c == u'\u205F' || c == u'\u3000';
}

bool IsBlank(std::u16string_view text) { return std::all_of(text.begin(), text.end(), IsWhiteSpace); }

}  // namespace zarn
