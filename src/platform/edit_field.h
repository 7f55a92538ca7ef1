#pragma once

#include <QPlainTextEdit>

namespace zarn::platform {

class TapAndHold;

// The character positions of a selection, start <= end; equal when nothing is selected.
struct TextSelection {
    int start = 0;
    int end = 0;
};

// A text field that shows one line and scrolls it sideways. It may hold line
// breaks: with SetAcceptsReturn the user can type them, and a paste can bring them.
// Text is never dragged out of it or dropped into it: a press and drag selects.
class EditField : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit EditField(QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);
    int TextLength() const;

    // Selects from `start` to `end`; an `end` of -1 means the end of the text, a
    // `start` of -1 removes the selection and leaves the caret where it is.
    void SetSel(int start, int end);
    TextSelection GetSel() const;
    void ScrollCaret();

    // Editing commands; those that change the text do nothing on a read-only field.
    bool CanUndo() const;
    void Undo();
    void Cut();
    void Copy();
    void Paste();
    // Deletes the selection.
    void Clear();

    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const { return isReadOnly(); }
    void SetAcceptsReturn(bool accepts) { m_acceptsReturn = accepts; }

    // One line high, whatever the width; wide enough for a long number, and
    // at least for a short one.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Raised on every change of the text, by the user or by the program.
    void textUpdated();
    void focusGained();
    // Tap-and-hold, a secondary click, the Menu key or Shift+F10: the
    // context-menu gesture, at a point in the field's coordinates.
    void contextMenuGesture(QPoint point);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QSize LineSize(int characters) const;
    QPoint ViewportToField(QPoint point) const;

    TapAndHold* m_tapAndHold;
    bool m_acceptsReturn = false;
};

}  // namespace zarn::platform
