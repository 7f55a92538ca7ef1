#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarn {

// The text of the user's settings file: lines "key=value" under section
// headers "[section]", keys and values escaped as the INI settings format of
// the desktop writes them. A key is a path with '/' between its parts; the
// section holds the first part and the line the rest, with '\' for '/'.
//
// The same bytes always give the same values. Where a key appears more than
// once, also under sections that spell its path differently, the last
// occurrence holds.
class IniFile {
public:
    // Nothing when the text is damaged: a line that is neither blank, a
    // comment, a "[section]" header nor a "key=value" line.
    static std::optional<IniFile> Parse(std::string_view bytes);

    // The value as a string; nothing when it is absent, a list, a value of
    // another type ("@ByteArray(...)" and the like) or badly escaped.
    std::optional<std::u16string> ReadString(std::u16string_view key) const;

    void SetString(std::u16string_view key, std::u16string_view text);
    // True when there was such a value.
    bool Remove(std::u16string_view key);

    // The file's text: the values section by section, in the order in which
    // they first appeared; values this program did not set keep their text.
    std::string Format() const;

    // The same entries in the same order.
    bool operator==(const IniFile&) const = default;

private:
    struct Entry {
        std::u16string key;    // normalised: no empty parts
        std::string rawValue;  // as the file spells it

        bool operator==(const Entry&) const = default;
    };

    // The occurrence that holds: the last.
    Entry* Find(std::u16string_view key);
    const Entry* Find(std::u16string_view key) const;

    // In file order, repeated keys included: reading looks up a few keys, so
    // only writing pays for sorting out the repeats.
    std::vector<Entry> m_entries;
};

// A key path with its empty parts dropped ("a//b/" is "a/b").
std::u16string NormaliseIniKey(std::u16string_view key);

// A string value as the file spells it, and back.
std::string EscapeIniString(std::u16string_view text);
std::optional<std::u16string> UnescapeIniString(std::string_view raw);

}  // namespace zarn
