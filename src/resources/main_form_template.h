#pragma once

#include <QStringView>

#include "platform/dialog_template.h"

namespace zarn::resources {

inline constexpr int IDC_CATEGORY = 1004;
inline constexpr int IDC_CATEGORY_LABEL = 1005;
inline constexpr int IDC_SUBTYPE_TAB = 1009;

// The main form, in dialog units of its font: the category row on top and the
// subtype tabs, with the pages under them, below it.
struct MainFormTemplate {
    QStringView fontName;
    int fontPointSize;
    int width;
    int height;
    QStringView categoryLabelText;
    platform::DialogRect categoryLabel;
    // The height includes the dropped-down list.
    platform::DialogRect categoryCombo;
    platform::DialogRect subtypeTab;
    QStringView categoryName;  // what a screen reader announces for the list
};

inline constexpr MainFormTemplate kMainForm = {
    u"System", 8, 139, 154, u"Category:", {3, 1, 34, 8}, {38, 0, 100, 140}, {1, 12, 136, 141}, u"Category",
};

}  // namespace zarn::resources
