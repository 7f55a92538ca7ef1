#pragma once

#include <QString>
#include <QTreeWidget>

namespace zarn::platform {

// A report list: rows of texts under column headers, selected one whole row at
// a time. Each new row takes its place by the text of its first column, in
// ascending order ignoring case, after the rows whose text equals it. A click
// on a column header does not re-sort the rows.
//
// Selection changes made by the program raise no notification; those made by
// the user with the mouse or the keyboard raise selectionChangedByUser,
// including a click beside the rows, which leaves no row selected.
class ListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);

    // Adds a left-aligned column at `index` with its header text and its width in pixels.
    void InsertColumn(int index, const QString& header, int width);

    void DeleteAllItems();
    // Inserts a row at its place by `text`, which goes to the first column;
    // returns the row's index.
    int InsertItem(const QString& text);
    void SetText(int row, int column, const QString& text);
    QString GetText(int row, int column) const;
    int GetCount() const { return topLevelItemCount(); }

    // The first selected row, or -1 when no row is selected.
    int GetCurSel() const;
    // Selects `row` and gives it the focus mark (where the arrow keys start);
    // -1 leaves no row selected.
    void SetCurSel(int row);

signals:
    void selectionChangedByUser();
    // Return or Enter while the list has the keyboard focus.
    void returnPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace zarn::platform
