#include "search/index_format.h"

#include <algorithm>

namespace zarn {

void AppendIndexString(std::string& bytes, std::u16string_view text) {
    // The count field is 32 bits wide; longer texts are cut to what it can say.
    const std::size_t units = std::min<std::size_t>(text.size(), UINT32_MAX);
    const auto count = static_cast<std::uint32_t>(units);
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((count >> shift) & 0xFF));
    for (std::size_t i = 0; i < units; ++i) {
        bytes.push_back(static_cast<char>(text[i] & 0xFF));
        bytes.push_back(static_cast<char>(text[i] >> 8));
    }
}

std::uint32_t DecodeCount(const unsigned char (&bytes)[kCountBytes]) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

}  // namespace zarn
