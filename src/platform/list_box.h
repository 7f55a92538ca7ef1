#pragma once

#include <QListWidget>
#include <QStringList>
#include <optional>

namespace zarn::platform {

// A single-selection list of texts in the order they were added.
//
// Selection changes made by the program raise no notification; those made by
// the user with the mouse or the keyboard raise selectionChangedByUser. Once an
// entry is selected the user cannot leave the list without a selection.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    // Replaces all entries with `texts`, in that order, without repainting in
    // between; afterwards no entry is selected.
    void Fill(const QStringList& texts);

    int GetCount() const { return count(); }
    QString GetText(int index) const;

    // The selected entry, or -1 when none is.
    int GetCurSel() const;
    // Selects an entry and scrolls it into view; -1 removes the selection.
    void SetCurSel(int index);

    // The list's exact search: entries 1 to the last, then entry 0; the whole
    // text must equal `text`, ignoring the case of letters. Nothing when none does.
    std::optional<int> FindStringExact(const QString& text) const;

    // Shows twelve entries, as wide as a long unit name; at the least three
    // entries as wide as a short one.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void selectionChangedByUser();
    void focusGained();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QSize RowsSize(int rows, int characters) const;
};

}  // namespace zarn::platform
