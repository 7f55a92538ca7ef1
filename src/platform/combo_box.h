#pragma once

#include <QComboBox>
#include <optional>

namespace zarn::platform {

// A drop-down list of texts kept in alphabetical order, ignoring case, with no
// selection until one is made.
//
// Selection changes made by the program raise no notification; a choice made
// by the user with the mouse, the wheel or the keyboard raises
// selectionChangedByUser, even when the user chooses the selected item again.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    // Inserts `text` at its place in the order; returns its index.
    int AddString(const QString& text);

    int GetCount() const { return count(); }
    QString GetText(int index) const { return itemText(index); }

    // The selected item, or -1 when none is.
    int GetCurSel() const { return currentIndex(); }
    // Selects an item; -1 (or any index outside the list) removes the selection.
    void SetCurSel(int index);

    // The list's searches start after item 0: items 1 to the last, then item 0,
    // comparing without regard to case. FindString wants an item that begins
    // with `prefix`, FindStringExact one whose whole text equals `text`.
    std::optional<int> FindString(const QString& prefix) const;
    std::optional<int> FindStringExact(const QString& text) const;

signals:
    void selectionChangedByUser();
    void focusGained();

protected:
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace zarn::platform
