#pragma once

#include <QStringView>
#include <array>

#include "platform/dialog_template.h"

namespace zarn::resources {

inline constexpr int IDD_FIND = 139;
inline constexpr int IDC_RESULT_LIST = 1010;
inline constexpr int IDC_FIND_EDIT = 1012;
inline constexpr int IDC_GOTO = 1017;
inline constexpr int IDC_FIND = 1019;

// The Find dialog's result when the user chose a row with Goto.
inline constexpr int IDGOTO = 586;

struct ListColumn {
    QStringView header;
    int width;  // pixels of a dialog `layoutWidth` pixels wide
};

// The Find dialog, in dialog units of its font: the Find row along the top,
// the result list filling the rest.
struct FindTemplate {
    QStringView caption;
    QStringView fontName;
    int fontPointSize;
    int width;
    int height;
    QStringView findLabelText;
    platform::DialogRect findLabel;
    platform::DialogRect findEdit;
    QStringView findButtonText;
    platform::DialogRect findButton;
    QStringView gotoButtonText;
    platform::DialogRect gotoButton;
    platform::DialogRect resultList;
    int layoutWidth;  // the dialog's width in pixels on the screen it was laid out for
    std::array<ListColumn, 3> columns;
    // What a screen reader announces for the edit and the result list.
    QStringView findEditName;
    QStringView resultListName;
};

inline constexpr FindTemplate kFindDialog = {
    u"Find...", u"System", 10, 139, 154,
    u"Find:", {3, 2, 18, 8},
    {23, 3, 60, 12},
    u"Find", {86, 0, 27, 13},
    u"Goto", {112, 0, 27, 13},
    {0, 13, 138, 141},
    240,
    {{{u"Category", 70}, {u"SubType", 70}, {u"Unit", 100}}},
    u"Find", u"Results",
};

inline constexpr QStringView kIndexUnusableCaption = u"Error";
inline constexpr QStringView kNothingFoundCaption = u"Zarn";

}  // namespace zarn::resources
