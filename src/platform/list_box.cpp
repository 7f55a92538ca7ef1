#include "platform/list_box.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QSignalBlocker>
#include <string>
#include <vector>

#include "platform/qt_strings.h"
#include "text/ignore_case.h"

namespace zarn::platform {

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every entry is one line of text, so the layout need not measure each of
    // hundreds of entries before it can scroll to one.
    setUniformItemSizes(true);
    // Signals of the list itself are blocked around programmatic changes, so
    // whatever arrives here comes from the user.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (GetCurSel() >= 0) emit selectionChangedByUser();
    });
}

void ListBox::Fill(const QStringList& texts) {
    const QSignalBlocker blocker(this);
    // Not hidden while it is refilled: hiding a list that has the keyboard focus
    // would move the focus to another control. Suspending the painting keeps the
    // insertions from showing one by one just the same.
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    clear();
    addItems(texts);
    setUpdatesEnabled(updates);
}

QString ListBox::GetText(int index) const {
    const QListWidgetItem* entry = item(index);
    return entry ? entry->text() : QString();
}

int ListBox::GetCurSel() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void ListBox::SetCurSel(int index) {
    const QSignalBlocker blocker(this);
    if (index < 0 || index >= count()) {
        clearSelection();
        return;
    }
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    scrollToItem(item(index));
}

std::optional<int> ListBox::FindStringExact(const QString& text) const {
    std::vector<std::u16string> texts;
    texts.reserve(static_cast<std::size_t>(count()));
    for (int i = 0; i < count(); ++i) texts.push_back(ToU16String(item(i)->text()));
    return FindByName(texts, ToU16String(text));
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
    // A click beside the entries or a control-click on the selected entry would
    // leave the list without a selection; the list answers neither.
    if (!index.isValid() && GetCurSel() >= 0) return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return command;
}

QSize ListBox::sizeHint() const { return RowsSize(12, 44); }

QSize ListBox::minimumSizeHint() const { return RowsSize(3, 20); }

QSize ListBox::RowsSize(int rows, int characters) const {
    const QFontMetrics metrics(font());
    // Entries are one line each; before the first is added, a line of the font.
    const int row = count() > 0 ? sizeHintForRow(0) : metrics.height();
    const int frame = 2 * frameWidth();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return {characters * metrics.averageCharWidth() + scrollBar + frame, rows * row + frame};
}

void ListBox::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    // Closing a popup menu hands the focus back; that is no new focus.
    if (event->reason() != Qt::PopupFocusReason) emit focusGained();
}

}  // namespace zarn::platform
