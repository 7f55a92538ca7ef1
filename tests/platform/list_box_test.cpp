#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QSignalSpy>
#include <QTest>

#include "platform/list_box.h"

namespace zarn::platform {
namespace {

class ListBoxTest : public testing::Test {
protected:
    void SetUp() override {
        list.resize(200, 200);
        list.Fill({"Acre", "are", "ACRE", "barn"});
        list.show();
    }

    QPoint CentreOf(int row) { return list.visualItemRect(list.item(row)).center(); }

    ListBox list;
};

TEST_F(ListBoxTest, FindsTheWholeTextItShowsNowIgnoringCase) {
    list.Fill({"barn", "Écu", "acre"});
    EXPECT_EQ(list.FindStringExact("éCU"), 1);  // accented capitals fold as well
    EXPECT_EQ(list.FindStringExact("ACRE"), 2);
    EXPECT_EQ(list.FindStringExact("are"), std::nullopt);  // the earlier texts are gone
    list.Fill({});
    EXPECT_EQ(list.FindStringExact("barn"), std::nullopt);
}

TEST_F(ListBoxTest, OnlyTheUsersSelectionChangesNotify) {
    QSignalSpy notified(&list, &ListBox::selectionChangedByUser);
    list.SetCurSel(1);
    list.Fill({"x", "y", "z"});
    list.SetCurSel(2);
    EXPECT_EQ(notified.count(), 0);
    EXPECT_EQ(list.GetCurSel(), 2);

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, CentreOf(0));
    EXPECT_EQ(list.GetCurSel(), 0);
    EXPECT_EQ(notified.count(), 1);

    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_EQ(notified.count(), 2);
}

TEST_F(ListBoxTest, TheUserCannotLeaveItWithoutASelection) {
    list.SetCurSel(1);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, CentreOf(1));
    EXPECT_EQ(list.GetCurSel(), 1);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(10, list.viewport()->height() - 2));
    EXPECT_EQ(list.GetCurSel(), 1);
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(list.GetCurSel(), 1);
}

}  // namespace
}  // namespace zarn::platform
