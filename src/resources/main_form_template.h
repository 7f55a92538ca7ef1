#pragma once

#include <QStringView>

namespace zarn::resources {

inline constexpr int IDC_CATEGORY = 1004;
inline constexpr int IDC_CATEGORY_LABEL = 1005;
inline constexpr int IDC_SUBTYPE_TAB = 1009;

// The main form: the category row on top (label, then list) and the subtype
// tabs, with the pages under them, filling the rest.
struct MainFormTemplate {
    QStringView categoryLabelText;
    QStringView categoryName;  // what a screen reader announces for the list
};

inline constexpr MainFormTemplate kMainForm = {u"Category:", u"Category"};

}  // namespace zarn::resources
