#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zarn {

inline constexpr std::u16string_view kSearchIndexFileName = u"zarn.dat";

// Strings in the index are a 32-bit little-endian count of UTF-16 code units
// followed by the units as UTF-16LE; a record is six such strings.
inline constexpr int kStringsPerRecord = 6;
inline constexpr std::size_t kCountBytes = 4;

// Appends `text` in its stored form.
void AppendIndexString(std::string& bytes, std::u16string_view text);

std::uint32_t DecodeCount(const unsigned char (&bytes)[kCountBytes]);

// Code units whose bytes were copied straight from the stored form, put into
// this machine's byte order.
inline void CodeUnitsFromLittleEndian(std::span<char16_t> units) {
    if constexpr (std::endian::native == std::endian::big)
        for (char16_t& unit : units) unit = static_cast<char16_t>(unit >> 8 | unit << 8);
}

}  // namespace zarn
