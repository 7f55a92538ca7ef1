#include "platform/edit_field.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextCursor>
#include <algorithm>

#include "platform/context_menu_key.h"
#include "platform/tap_and_hold.h"

namespace zarn::platform {

EditField::EditField(QWidget* parent) : QPlainTextEdit(parent), m_tapAndHold(new TapAndHold(viewport())) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    document()->setDocumentMargin(0);
    // Dropped or dragged text would move characters around inside the number.
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    connect(this, &QPlainTextEdit::textChanged, this, &EditField::textUpdated);
    connect(m_tapAndHold, &TapAndHold::recognised, this,
            [this](QPoint point) { emit contextMenuGesture(ViewportToField(point)); });
}

QString EditField::Text() const { return toPlainText(); }

void EditField::SetText(const QString& text) { setPlainText(text); }

int EditField::TextLength() const { return static_cast<int>(toPlainText().size()); }

void EditField::SetSel(int start, int end) {
    QTextCursor cursor = textCursor();
    if (start < 0) {
        cursor.clearSelection();
    } else {
        const int length = TextLength();
        const int last = end < 0 ? length : std::min(end, length);
        cursor.setPosition(std::min(start, length));
        cursor.setPosition(last, QTextCursor::KeepAnchor);
    }
    setTextCursor(cursor);
}

TextSelection EditField::GetSel() const {
    const QTextCursor cursor = textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd()};
}

void EditField::ScrollCaret() { ensureCursorVisible(); }

bool EditField::CanUndo() const { return !isReadOnly() && document()->isUndoAvailable(); }

void EditField::Undo() {
    if (CanUndo()) undo();
}

void EditField::Cut() {
    if (!isReadOnly()) cut();
}

void EditField::Copy() { copy(); }

void EditField::Paste() {
    if (!isReadOnly()) paste();
}

void EditField::Clear() {
    if (!isReadOnly()) textCursor().removeSelectedText();
}

void EditField::SetReadOnly(bool readOnly) {
    setReadOnly(readOnly);
    // A read-only field keeps no history of the texts the program gave it.
    setUndoRedoEnabled(!readOnly);
}

void EditField::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    // Closing a popup menu hands the focus back; that is no new focus.
    if (event->reason() != Qt::PopupFocusReason) emit focusGained();
}

void EditField::keyPressEvent(QKeyEvent* event) {
    if (IsContextMenuKey(*event)) {
        RequestKeyboardContextMenu(*this);
        return;
    }
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn && !m_acceptsReturn) {
        event->ignore();  // left to the dialog
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void EditField::mousePressEvent(QMouseEvent* event) {
    // A press inside the selection would start dragging the selected text, and
    // gaining the focus by that very press selects all of it. Without the old
    // selection the press places the caret and a drag selects from there.
    if (event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ShiftModifier)) {
        QTextCursor cursor = textCursor();
        cursor.clearSelection();
        setTextCursor(cursor);
    }
    QPlainTextEdit::mousePressEvent(event);
}

void EditField::contextMenuEvent(QContextMenuEvent* event) {
    // A secondary click arrives through the viewport; the menu key at the field.
    const bool fromKeyboard = event->reason() == QContextMenuEvent::Keyboard;
    emit contextMenuGesture(fromKeyboard ? event->pos() : ViewportToField(event->pos()));
}

QSize EditField::sizeHint() const { return LineSize(24); }

QSize EditField::minimumSizeHint() const { return LineSize(10); }

QSize EditField::LineSize(int characters) const {
    const QFontMetrics metrics(font());
    // The frame on both sides, and a little room above and below the line.
    const int frame = 2 * frameWidth();
    const int height = metrics.lineSpacing() + frame + 4;
    return {characters * metrics.averageCharWidth() + frame, height};
}

QPoint EditField::ViewportToField(QPoint point) const { return viewport()->mapTo(this, point); }

}  // namespace zarn::platform
