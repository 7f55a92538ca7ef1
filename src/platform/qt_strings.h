#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace zarn::platform {

// QString is UTF-16 as well, so these conversions lose nothing.
inline QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

inline std::u16string ToU16String(const QString& text) { return text.toStdU16String(); }

// A view of the text's own characters, valid while `text` lives unchanged.
inline std::u16string_view ToU16View(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

}  // namespace zarn::platform
