#include "convert/context_edit.h"

#include "platform/clipboard.h"
#include "platform/popup_menu.h"
#include "resources/edit_popup_menu.h"

namespace zarn {

using namespace resources;

CContextEdit::CContextEdit(QWidget* parent) : platform::EditField(parent) {
    connect(this, &platform::EditField::contextMenuGesture, this, &CContextEdit::OnContextMenuGesture);
}

CContextEdit::~CContextEdit() = default;

void CContextEdit::OnContextMenuGesture(QPoint tapPoint) {
    // The focus comes first: on a page, gaining it selects the whole text.
    setFocus(Qt::MouseFocusReason);

    platform::PopupMenu menu = platform::PopupMenu::Load(EditPopupMenu());
    const platform::TextSelection selection = GetSel();
    const int length = TextLength();
    const bool hasText = length > 0;
    const bool allSelected = hasText && selection.start == 0 && selection.end == length;
    const bool hasSelection = selection.start != selection.end;

    menu.Enable(ID_POPUP_UNDO, CanUndo());
    menu.Enable(ID_POPUP_PASTE, platform::ClipboardHasUnicodeText());
    menu.Enable(ID_POPUP_SELECT_ALL, hasText && !allSelected);
    menu.Enable(ID_POPUP_CLEAR, hasText);
    menu.Enable(ID_POPUP_CUT, hasSelection);
    menu.Enable(ID_POPUP_COPY, hasSelection);

    OnCommand(platform::TrackPopupMenu(this, menu, mapToGlobal(tapPoint)));
}

void CContextEdit::OnCommand(int id) {
    switch (id) {
        case ID_POPUP_UNDO:
            OnPopupUndo();
            break;
        case ID_POPUP_CUT:
            OnPopupCut();
            break;
        case ID_POPUP_COPY:
            OnPopupCopy();
            break;
        case ID_POPUP_PASTE:
            OnPopupPaste();
            break;
        case ID_POPUP_CLEAR:
            OnPopupClear();
            break;
        case ID_POPUP_SELECT_ALL:
            OnPopupSelectAll();
            break;
        default:
            break;  // dismissed
    }
}

void CContextEdit::OnPopupUndo() { Undo(); }

void CContextEdit::OnPopupCut() { Cut(); }

void CContextEdit::OnPopupCopy() { Copy(); }

void CContextEdit::OnPopupPaste() { Paste(); }

void CContextEdit::OnPopupClear() {
    // Clear empties the whole field, whatever was selected.
    SetSel(0, -1);
    ScrollCaret();
    Clear();
}

void CContextEdit::OnPopupSelectAll() {
    SetSel(0, -1);
    ScrollCaret();
}

}  // namespace zarn
