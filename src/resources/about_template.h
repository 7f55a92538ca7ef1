#pragma once

#include <QStringView>

#include "platform/dialog_template.h"

namespace zarn::resources {

// The About box, in dialog units of its font. A desktop title bar has no room
// for an OK button, so the button sits under the text.
struct AboutTemplate {
    QStringView caption;
    QStringView fontName;
    int fontPointSize;
    int width;
    int height;
    platform::DialogRect icon;
    platform::DialogRect text;
    platform::DialogRect okButton;
    QStringView aboutText;  // %1: the program's version
    QStringView okText;
    QStringView iconName;  // what a screen reader announces for the icon
};

inline constexpr AboutTemplate kAboutBox = {
    u"About Zarn", u"System", 8, 135, 62,
    {5, 5, 20, 20}, {30, 5, 100, 34}, {50, 44, 35, 13},
    u"Zarn\nVersion %1", u"OK", u"Zarn",
};

}  // namespace zarn::resources
