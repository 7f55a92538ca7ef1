#include "settings/ini_file.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <utility>

#include "text/utf8.h"

namespace zarn {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr char16_t kReplacement = 0xFFFD;

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<unsigned> HexValue(char c) {
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
    return std::nullopt;
}

bool IsHexDigit(char16_t c) { return c < 0x80 && HexValue(static_cast<char>(c)).has_value(); }

// The code unit spelled by `digits` hexadecimal digits at `at`, if all are there.
std::optional<char16_t> FixedHex(std::string_view text, std::size_t at, std::size_t digits) {
    if (text.size() - std::min(at, text.size()) < digits) return std::nullopt;
    unsigned value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const std::optional<unsigned> digit = HexValue(text[at + i]);
        if (!digit) return std::nullopt;
        value = value * 16 + *digit;
    }
    return static_cast<char16_t>(value);
}

// The code unit of a "%UXXXX" or "%XX" escape at `at`, and the escape's length.
std::optional<DecodedChar> PercentEscapeAt(std::string_view text, std::size_t at) {
    if (text[at] != '%') return std::nullopt;
    if (at + 1 < text.size() && text[at + 1] == 'U')
        if (const std::optional<char16_t> unit = FixedHex(text, at + 2, 4)) return DecodedChar{*unit, 6};
    if (const std::optional<char16_t> unit = FixedHex(text, at + 1, 2)) return DecodedChar{*unit, 3};
    return std::nullopt;
}

// "%XX" for a character up to U+00FF, "%UXXXX" for any other.
void AppendPercentEscape(std::string& out, char16_t c) {
    out += c <= 0xFF ? "%" : "%U";
    for (int shift = c <= 0xFF ? 4 : 12; shift >= 0; shift -= 4)
        out.push_back(kHexDigits[(c >> shift) & 0xF]);
}

// The code unit of a numeric escape whose first character, 'x' or an octal
// digit, was read: as many hexadecimal or octal digits as follow, from `at`.
std::optional<char16_t> ReadNumericEscape(std::string_view raw, std::size_t& at, char first) {
    const bool hex = first == 'x';
    const unsigned base = hex ? 16 : 8;
    unsigned value = hex ? 0 : static_cast<unsigned>(first - '0');
    std::size_t digits = hex ? 0 : 1;
    for (; at < raw.size(); ++at, ++digits) {
        const std::optional<unsigned> digit = HexValue(raw[at]);
        if (!digit || *digit >= base) break;
        value = value * base + *digit;
        if (value > 0xFFFF) return std::nullopt;
    }
    if (digits == 0) return std::nullopt;
    return static_cast<char16_t>(value);
}

void AppendHexEscape(std::string& out, char16_t c) {
    out += "\\x";
    bool leading = true;
    for (int shift = 12; shift >= 0; shift -= 4) {
        const unsigned digit = (c >> shift) & 0xF;
        if (leading && digit == 0 && shift > 0) continue;
        leading = false;
        out.push_back(static_cast<char>(std::tolower(kHexDigits[digit])));
    }
}

// A key as the file spells it: '\' for '/', "%XX" and "%UXXXX" for characters
// other than ASCII letters, digits, '_', '-' and '.'. Malformed escapes and
// bytes that are no UTF-8 are taken as they stand.
std::u16string UnescapeKey(std::string_view text) {
    std::u16string key;
    key.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '\\') {
            key.push_back(u'/');
            ++at;
        } else if (const std::optional<DecodedChar> escaped = PercentEscapeAt(text, at)) {
            key.push_back(static_cast<char16_t>(escaped->c));
            at += escaped->length;
        } else if (const std::optional<DecodedChar> decoded = DecodeUtf8(text, at)) {
            AppendUtf16(key, decoded->c);
            at += decoded->length;
        } else {
            key.push_back(kReplacement);
            ++at;
        }
    }
    return key;
}

void AppendEscapedKey(std::string& text, std::u16string_view key) {
    text.reserve(text.size() + key.size());
    for (const char16_t c : key) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                           c == u'_' || c == u'-' || c == u'.';
        if (c == u'/') {
            text.push_back('\\');
        } else if (plain) {
            text.push_back(static_cast<char>(c));
        } else {
            AppendPercentEscape(text, c);
        }
    }
}

bool IsGeneral(std::string_view name) {
    constexpr std::string_view kGeneral = "general";
    return name.size() == kGeneral.size() &&
           std::equal(name.begin(), name.end(), kGeneral.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// The key path of a section header: "[General]", in any case, holds the keys
// of no section, and "[%General]" the section that is really called so.
std::u16string SectionPath(std::string_view name) {
    if (name == "%General") return u"General";
    if (IsGeneral(name)) return {};
    return NormaliseIniKey(UnescapeKey(name));
}

void AppendSectionHeader(std::string& text, std::u16string_view section) {
    if (section.empty()) {
        text += "[General]";
    } else if (section == u"General") {
        text += "[%General]";
    } else {
        text.push_back('[');
        const std::size_t nameStart = text.size();
        AppendEscapedKey(text, section);
        // Any other spelling of "general" is escaped, or it would read as no section.
        if (IsGeneral(std::string_view(text).substr(nameStart))) {
            std::string escaped;
            AppendPercentEscape(escaped, static_cast<char16_t>(text[nameStart]));
            text.replace(nameStart, 1, escaped);
        }
        text.push_back(']');
    }
    text.push_back('\n');
}

// True when the key path has no empty parts, as the entries hold their keys.
bool IsNormalised(std::u16string_view key) {
    return key.empty() || (key.front() != u'/' && key.back() != u'/' && key.find(u"//") == key.npos);
}

// The characters a string value writes as a backslash and a letter; reading
// takes the same pairs back.
struct CharacterEscape {
    char letter;
    char16_t character;
};
constexpr CharacterEscape kCharacterEscapes[] = {
    {'a', u'\a'}, {'b', u'\b'}, {'f', u'\f'}, {'n', u'\n'},  {'r', u'\r'},
    {'t', u'\t'}, {'v', u'\v'}, {'"', u'"'},  {'\\', u'\\'},
};

// The letter that escapes `c`, or 0 when it has none.
char EscapeLetterFor(char16_t c) {
    for (const CharacterEscape& e : kCharacterEscapes)
        if (e.character == c) return e.letter;
    return 0;
}

// The character that a backslash and `letter` stand for, if they stand for one.
std::optional<char16_t> CharacterForEscape(char letter) {
    if (letter == '?' || letter == '\'') return static_cast<char16_t>(letter);
    for (const CharacterEscape& e : kCharacterEscapes)
        if (e.letter == letter) return e.character;
    return std::nullopt;
}

}  // namespace

std::u16string NormaliseIniKey(std::u16string_view key) {
    if (IsNormalised(key)) return std::u16string(key);
    std::u16string normalised;
    std::size_t at = 0;
    while (at < key.size()) {
        const std::size_t slash = std::min(key.find(u'/', at), key.size());
        if (slash > at) {
            if (!normalised.empty()) normalised.push_back(u'/');
            normalised.append(key.substr(at, slash - at));
        }
        at = slash + 1;
    }
    return normalised;
}

std::string EscapeIniString(std::u16string_view text) {
    std::string body;
    // A leading '@' marks a value of another type, so a string's own is doubled.
    if (!text.empty() && text.front() == u'@') body.push_back('@');
    bool needsQuotes = false;
    bool escapeNextIfHex = false;  // a hexadecimal digit would lengthen the escape before it
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u';' || c == u',' || c == u'=') needsQuotes = true;
        if (escapeNextIfHex && IsHexDigit(c)) {
            AppendHexEscape(body, c);
            continue;
        }
        escapeNextIfHex = false;
        if (c == u'\0') {
            body += "\\0";
            escapeNextIfHex = true;
        } else if (const char letter = EscapeLetterFor(c)) {
            body.push_back('\\');
            body.push_back(letter);
        } else {
            const char16_t next = i + 1 < text.size() ? text[i + 1] : u'\0';
            if (c >= 0xD800 && c <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
                AppendUtf8(body, 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (next - 0xDC00));
                ++i;
            } else if (c < 0x20 || c == 0x7F || (c >= 0xD800 && c <= 0xDFFF)) {
                // Controls, and halves of pairs that UTF-8 cannot carry.
                AppendHexEscape(body, c);
                escapeNextIfHex = true;
            } else {
                AppendUtf8(body, c);
            }
        }
    }
    if (needsQuotes || (!body.empty() && (body.front() == ' ' || body.back() == ' ')))
        return '"' + body + '"';
    return body;
}

std::optional<std::u16string> UnescapeIniString(std::string_view raw) {
    std::u16string text;
    bool quoted = false;
    std::size_t at = 0;
    while (at < raw.size()) {
        const char c = raw[at];
        if (c == '"') {
            quoted = !quoted;
            ++at;
        } else if (c == ',' && !quoted) {
            return std::nullopt;  // a list
        } else if (c == '\\') {
            if (++at == raw.size()) return std::nullopt;
            const char escaped = raw[at++];
            if (const std::optional<char16_t> character = CharacterForEscape(escaped)) {
                text.push_back(*character);
            } else if (escaped == 'x' || (escaped >= '0' && escaped <= '7')) {
                const std::optional<char16_t> unit = ReadNumericEscape(raw, at, escaped);
                if (!unit) return std::nullopt;
                text.push_back(*unit);
            } else {
                return std::nullopt;
            }
        } else if (const std::optional<DecodedChar> decoded = DecodeUtf8(raw, at)) {
            AppendUtf16(text, decoded->c);
            at += decoded->length;
        } else {
            return std::nullopt;
        }
    }
    if (quoted) return std::nullopt;
    if (!text.empty() && text.front() == u'@') {
        if (text.size() < 2 || text[1] != u'@') return std::nullopt;  // "@ByteArray(...)" and other types
        text.erase(0, 1);
    }
    return text;
}

std::optional<IniFile> IniFile::Parse(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    IniFile file;
    std::u16string section;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n", at), bytes.size());
        const std::string_view line = Trim(bytes.substr(at, end - at));
        at = end + 1;
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            if (line.back() != ']' || line.size() < 2) return std::nullopt;
            section = SectionPath(Trim(line.substr(1, line.size() - 2)));
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        std::u16string name = UnescapeKey(Trim(line.substr(0, equals)));
        if (!IsNormalised(name)) name = NormaliseIniKey(name);
        if (name.empty()) continue;  // a nameless entry names no value
        if (!section.empty()) name.insert(0, section + u'/');
        file.m_entries.push_back({std::move(name), std::string(Trim(line.substr(equals + 1)))});
    }
    return file;
}

const IniFile::Entry* IniFile::Find(std::u16string_view key) const {
    // The keys this program reads are normalised already: no copy for them.
    std::u16string normalised;
    if (!IsNormalised(key)) key = normalised = NormaliseIniKey(key);
    const auto found = std::find_if(m_entries.rbegin(), m_entries.rend(),
                                    [&](const Entry& entry) { return entry.key == key; });
    return found == m_entries.rend() ? nullptr : &*found;
}

IniFile::Entry* IniFile::Find(std::u16string_view key) {
    return const_cast<Entry*>(std::as_const(*this).Find(key));
}

std::optional<std::u16string> IniFile::ReadString(std::u16string_view key) const {
    const Entry* entry = Find(key);
    if (!entry) return std::nullopt;
    return UnescapeIniString(entry->rawValue);
}

void IniFile::SetString(std::u16string_view key, std::u16string_view text) {
    std::string raw = EscapeIniString(text);
    if (Entry* entry = Find(key))
        entry->rawValue = std::move(raw);
    else if (std::u16string normalised = NormaliseIniKey(key); !normalised.empty())
        m_entries.push_back({std::move(normalised), std::move(raw)});
}

bool IniFile::Remove(std::u16string_view key) {
    const std::u16string wanted = NormaliseIniKey(key);
    return std::erase_if(m_entries, [&](const Entry& entry) { return entry.key == wanted; }) > 0;
}

std::string IniFile::Format() const {
    // Each key once, where it first appeared, with the value that holds.
    std::unordered_map<std::u16string_view, const Entry*> holding;
    for (const Entry& entry : m_entries) holding[entry.key] = &entry;

    // Sections in the order of their first value, each with all of its values.
    std::vector<std::pair<std::u16string_view, std::vector<const Entry*>>> sections;
    std::unordered_map<std::u16string_view, std::size_t> sectionIndex;
    for (const Entry& entry : m_entries) {
        const auto held = holding.find(entry.key);
        if (held == holding.end()) continue;  // written already
        const std::u16string_view key = entry.key;
        const std::u16string_view section = key.substr(0, std::min(key.find(u'/'), key.size()));
        const auto [found, added] =
            sectionIndex.try_emplace(section == key ? std::u16string_view() : section, sections.size());
        if (added) sections.push_back({found->first, {}});
        sections[found->second].second.push_back(held->second);
        holding.erase(held);
    }
    std::string text;
    for (const auto& [section, entries] : sections) {
        if (!text.empty()) text.push_back('\n');
        AppendSectionHeader(text, section);
        for (const Entry* entry : entries) {
            const std::size_t nameStart = section.empty() ? 0 : section.size() + 1;
            AppendEscapedKey(text, std::u16string_view(entry->key).substr(nameStart));
            text.push_back('=');
            text += entry->rawValue;
            text.push_back('\n');
        }
    }
    return text;
}

}  // namespace zarn
