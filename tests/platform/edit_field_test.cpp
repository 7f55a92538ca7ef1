#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QTest>

#include "platform/edit_field.h"

namespace zarn::platform {
namespace {

TEST(EditField, SelectsByStartAndEndWithMinusOneForTheEnd) {
    struct Case {
        const char* name;
        int start, end;
        int expectedStart, expectedEnd;
    };
    const Case cases[] = {
        {"all", 0, -1, 0, 5},
        {"part", 1, 3, 1, 3},
        {"backwards", 3, 1, 1, 3},
        {"past the end", 2, 99, 2, 5},
        {"none, caret kept", -1, 0, 4, 4},
    };
    EditField field;
    field.SetText("12345");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field.SetSel(0, 4);
        field.SetSel(c.start, c.end);
        EXPECT_EQ(field.GetSel().start, c.expectedStart);
        EXPECT_EQ(field.GetSel().end, c.expectedEnd);
    }
}

TEST(EditField, ReportsEveryChangeOfTheText) {
    EditField field;
    QSignalSpy updates(&field, &EditField::textUpdated);
    field.SetText("12");
    QTest::keyClick(&field, Qt::Key_3);
    field.Undo();
    field.SetSel(0, -1);
    field.Cut();
    QApplication::clipboard()->setText("4");
    field.Paste();
    field.SetSel(0, -1);
    field.Clear();
    EXPECT_EQ(updates.count(), 6);
    EXPECT_EQ(field.Text(), "");
}

TEST(EditField, TakesALineBreakOnlyWhenItAcceptsReturn) {
    EditField field;
    QTest::keyClicks(&field, "12");
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(field.Text(), "12");
    field.SetAcceptsReturn(true);
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(field.Text(), "12\n");
}

TEST(EditField, AReadOnlyFieldCopiesButKeepsItsText) {
    EditField field;
    field.SetReadOnly(true);
    field.SetText("1.5000000");
    QApplication::clipboard()->setText("9");
    field.SetSel(0, 3);
    field.Cut();
    field.Paste();
    field.Clear();
    field.Undo();
    EXPECT_EQ(field.Text(), "1.5000000");
    EXPECT_FALSE(field.CanUndo());
    field.Copy();
    EXPECT_EQ(QApplication::clipboard()->text(), "1.5");
}

TEST(EditField, ASecondaryClickIsTheContextMenuGesture) {
    EditField field;
    field.resize(100, 30);
    QSignalSpy gestures(&field, &EditField::contextMenuGesture);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(7, 3),
                            field.viewport()->mapToGlobal(QPoint(7, 3)));
    QApplication::sendEvent(field.viewport(), &event);
    ASSERT_EQ(gestures.count(), 1);
    EXPECT_EQ(gestures[0][0].toPoint(), field.viewport()->mapTo(&field, QPoint(7, 3)));
}

}  // namespace
}  // namespace zarn::platform
