#pragma once

#include <QStringView>
#include <array>

namespace zarn::resources {

inline constexpr int IDC_RESULT_LIST = 1010;
inline constexpr int IDC_FIND_EDIT = 1012;
inline constexpr int IDC_GOTO = 1017;
inline constexpr int IDC_FIND = 1019;

// The Find dialog's result when the user chose a row with Goto.
inline constexpr int IDGOTO = 586;

// The Find dialog: the Find row along the top (label, edit, Find, Goto), the
// result list filling the rest.
struct FindTemplate {
    QStringView caption;
    QStringView findLabelText;
    QStringView findButtonText;
    QStringView gotoButtonText;
    std::array<QStringView, 3> columnHeaders;
    // What a screen reader announces for the edit and the result list.
    QStringView findEditName;
    QStringView resultListName;
};

inline constexpr FindTemplate kFindDialog = {
    u"Find...", u"Find:", u"Find", u"Goto", {u"Category", u"SubType", u"Unit"}, u"Find", u"Results",
};

inline constexpr QStringView kIndexUnusableCaption = u"Error";
inline constexpr QStringView kNothingFoundCaption = u"Zarn";

}  // namespace zarn::resources
