// Any bytes as the user's settings file, read and saved as the settings store
// does it: reading never crashes and the same bytes read the same every time;
// saving the remembered conversion over whatever was there (a damaged file is
// replaced) gives a text from which the next start reads back exactly what was
// saved, which reads and saves again unchanged, and from which clearing the
// conversion removes it. Any text saved as a unit name reads back as itself.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "settings/ini_file.h"

namespace {

// The remembered conversion's keys as the file holds them.
constexpr std::array<std::u16string_view, 4> kKeys = {
    u"SOFTWARE/QX_ZARN/category",
    u"SOFTWARE/QX_ZARN/subtype",
    u"SOFTWARE/QX_ZARN/from",
    u"SOFTWARE/QX_ZARN/to",
};

using Values = std::array<std::optional<std::u16string>, kKeys.size()>;

Values Read(const std::optional<zarn::IniFile>& file) {
    Values values;
    if (file)
        for (std::size_t i = 0; i < kKeys.size(); ++i) values[i] = file->ReadString(kKeys[i]);
    return values;
}

// The input's bytes as UTF-16LE text, an odd last byte dropped.
std::u16string Utf16(const uint8_t* data, size_t size) {
    std::u16string text(size / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<zarn::IniFile> first = zarn::IniFile::Parse(bytes);
    const std::optional<zarn::IniFile> again = zarn::IniFile::Parse(bytes);
    if (again != first) std::abort();

    // Names as the screen shows them, with characters that the file format
    // must quote or escape, and the input itself as the To unit.
    const std::array<std::u16string, kKeys.size()> saved = {
        u"Flow Rate",
        u"Mass",
        u"foot\u00B3 water/second",
        Utf16(data, size),
    };
    zarn::IniFile file = first.value_or(zarn::IniFile());
    for (std::size_t i = 0; i < kKeys.size(); ++i) file.SetString(kKeys[i], saved[i]);
    const std::string text = file.Format();
    std::optional<zarn::IniFile> nextStart = zarn::IniFile::Parse(text);
    if (!nextStart) std::abort();
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        if (nextStart->ReadString(kKeys[i]) != saved[i]) std::abort();
    if (nextStart->Format() != text) std::abort();

    for (const std::u16string_view key : kKeys)
        if (!nextStart->Remove(key)) std::abort();
    if (Read(zarn::IniFile::Parse(nextStart->Format())) != Values()) std::abort();
    return 0;
}
