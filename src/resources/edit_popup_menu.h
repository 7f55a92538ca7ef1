#pragma once

#include "platform/popup_menu.h"

namespace zarn::resources {

inline constexpr int ID_POPUP_UNDO = 32778;
inline constexpr int ID_POPUP_CUT = 32779;
inline constexpr int ID_POPUP_COPY = 32780;
inline constexpr int ID_POPUP_PASTE = 32781;
inline constexpr int ID_POPUP_CLEAR = 32782;
inline constexpr int ID_POPUP_SELECT_ALL = 32783;

// The Edit popup of the text fields.
const platform::MenuTemplate& EditPopupMenu();

}  // namespace zarn::resources
