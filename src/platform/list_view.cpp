#include "platform/list_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <string_view>

#include "platform/qt_strings.h"
#include "text/ignore_case.h"

namespace zarn::platform {

ListView::ListView(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(0);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Headers press like buttons but never re-sort: rows keep their places.
    setSortingEnabled(false);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    header()->setStretchLastSection(false);
    // Signals of the list itself are blocked around programmatic changes, so
    // whatever arrives here comes from the user.
    connect(this, &QTreeWidget::itemSelectionChanged, this, &ListView::selectionChangedByUser);
}

void ListView::InsertColumn(int index, const QString& header, int width) {
    model()->insertColumn(index);
    headerItem()->setText(index, header);
    headerItem()->setTextAlignment(index, Qt::AlignLeft | Qt::AlignVCenter);
    setColumnWidth(index, width);
}

void ListView::DeleteAllItems() {
    const QSignalBlocker blocker(this);
    clear();
}

int ListView::InsertItem(const QString& text) {
    // The first row whose text sorts after `text`.
    int low = 0;
    int high = topLevelItemCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (CompareIgnoringCase(ToU16View(topLevelItem(middle)->text(0)), ToU16View(text)) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    const QSignalBlocker blocker(this);
    auto* item = new QTreeWidgetItem;
    item->setText(0, text);
    insertTopLevelItem(low, item);
    return low;
}

void ListView::SetItemText(int row, int column, const QString& text) {
    if (QTreeWidgetItem* item = topLevelItem(row)) item->setText(column, text);
}

QString ListView::GetItemText(int row, int column) const {
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(column) : QString();
}

int ListView::GetSelectedRow() const {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.first());
}

void ListView::SelectRow(int row) {
    const QSignalBlocker blocker(this);
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item) {
        clearSelection();
        return;
    }
    setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollToItem(item);
}

void ListView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit returnPressed();
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void ListView::mousePressEvent(QMouseEvent* event) {
    // A click beside the rows leaves none selected.
    if (event->button() == Qt::LeftButton && !itemAt(event->position().toPoint())) clearSelection();
    QTreeWidget::mousePressEvent(event);
}

}  // namespace zarn::platform
