#include "support/list_click.h"

#include <gtest/gtest.h>

#include <QTest>

namespace zarn::test {

void ClickEntry(platform::ListBox& list, const QString& text) {
    const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    list.scrollToItem(found.first());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(found.first()).center());
}

}  // namespace zarn::test
