#include "cli/terminal_text.h"

#include <cstdio>

#include "cli/utf8.h"

namespace zarn::cli {

namespace {

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Line and paragraph separators, and the marks, embeddings, overrides and
// isolates that change the direction in which the rest of a line is shown.
bool IsInvisibleLayoutChar(char32_t c) {
    return c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

void AppendEscape(std::string& out, const char* format, unsigned value) {
    char escape[16];
    std::snprintf(escape, sizeof escape, format, value);
    out += escape;
}

}  // namespace

std::string TerminalText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto decoded = DecodeUtf8(text, at);
        if (!decoded || (decoded->c < 0x80 && IsControl(decoded->c))) {
            AppendEscape(out, "\\x%02x", static_cast<unsigned char>(text[at]));
            ++at;
            continue;
        }
        if (IsControl(decoded->c) || IsInvisibleLayoutChar(decoded->c))
            AppendEscape(out, "\\u%04x", static_cast<unsigned>(decoded->c));
        else if (decoded->c == U'\\')
            out += "\\\\";
        else
            out.append(text.substr(at, decoded->length));
        at += decoded->length;
    }
    return out;
}

}  // namespace zarn::cli
