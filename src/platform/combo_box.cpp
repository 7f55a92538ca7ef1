#include "platform/combo_box.h"

#include <QSignalBlocker>

#include "platform/qt_strings.h"
#include "text/ignore_case.h"

namespace zarn::platform {

namespace {

bool StartsWithIgnoringCase(const QString& text, const QString& prefix) {
    return text.size() >= prefix.size() &&
           EqualIgnoringCase(ToU16View(text).substr(0, static_cast<std::size_t>(prefix.size())),
                             ToU16View(prefix));
}

}  // namespace

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::activated, this, &ComboBox::selectionChangedByUser);
}

int ComboBox::AddString(const QString& text) {
    int index = 0;
    while (index < count() && CompareIgnoringCase(ToU16View(itemText(index)), ToU16View(text)) <= 0) ++index;
    const int selected = currentIndex();
    const QSignalBlocker blocker(this);
    insertItem(index, text);
    // Inserting into an empty list selects the new item; the list has no
    // selection until one is made.
    if (selected < 0) setCurrentIndex(-1);
    return index;
}

void ComboBox::SetCurSel(int index) {
    const QSignalBlocker blocker(this);
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

std::optional<int> ComboBox::FindString(const QString& prefix) const {
    const int items = count();
    for (int step = 1; step <= items; ++step) {
        const int index = step % items;
        if (StartsWithIgnoringCase(itemText(index), prefix)) return index;
    }
    return std::nullopt;
}

std::optional<int> ComboBox::FindStringExact(const QString& text) const {
    const int items = count();
    for (int step = 1; step <= items; ++step) {
        const int index = step % items;
        if (EqualIgnoringCase(ToU16View(itemText(index)), ToU16View(text))) return index;
    }
    return std::nullopt;
}

void ComboBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    emit focusGained();
}

}  // namespace zarn::platform
