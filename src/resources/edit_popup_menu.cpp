#include "resources/edit_popup_menu.h"

namespace zarn::resources {

namespace {

constexpr platform::MenuItemTemplate kItems[] = {
    {u"Undo", ID_POPUP_UNDO},
    {},
    {u"Cut", ID_POPUP_CUT},
    {u"Copy", ID_POPUP_COPY},
    {u"Paste", ID_POPUP_PASTE},
    {u"Clear", ID_POPUP_CLEAR},
    {},
    {u"Select All", ID_POPUP_SELECT_ALL},
};

constexpr platform::MenuTemplate kEditPopup = {u"Edit", kItems};

}  // namespace

const platform::MenuTemplate& EditPopupMenu() { return kEditPopup; }

}  // namespace zarn::resources
