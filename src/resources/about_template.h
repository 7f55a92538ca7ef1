#pragma once

#include <QStringView>

namespace zarn::resources {

// The About box: the icon beside the text, the OK button under them. A
// desktop title bar has no room for an OK button, so the button sits under the text.
struct AboutTemplate {
    QStringView caption;
    QStringView aboutText;  // %1: the program's version
    QStringView okText;
    QStringView iconName;  // what a screen reader announces for the icon
};

inline constexpr AboutTemplate kAboutBox = {u"About Zarn", u"Zarn\nVersion %1", u"OK", u"Zarn"};

}  // namespace zarn::resources
