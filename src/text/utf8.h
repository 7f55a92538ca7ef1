#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zarn {

struct DecodedChar {
    char32_t c;
    std::size_t length;  // bytes
};

// The character whose UTF-8 sequence starts at `at` in `text`; nothing when no
// valid, shortest sequence starts there.
std::optional<DecodedChar> DecodeUtf8(std::string_view text, std::size_t at);

// Appends one character: as a surrogate pair beyond U+FFFF; as its UTF-8
// sequence, which the caller makes sure is no surrogate.
void AppendUtf16(std::u16string& out, char32_t c);
void AppendUtf8(std::string& out, char32_t c);

// Invalid sequences become U+FFFD.
std::u16string FromUtf8(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string ToUtf8(std::u16string_view text);

}  // namespace zarn
