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

// Invalid sequences become U+FFFD.
std::u16string FromUtf8(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string ToUtf8(std::u16string_view text);

}  // namespace zarn
