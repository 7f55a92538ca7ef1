#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

#include "platform/list_view.h"

namespace zarn::platform {
namespace {

class ListViewTest : public testing::Test {
protected:
    void SetUp() override {
        list.InsertColumn(0, "Category", 70);
        list.InsertColumn(1, "Unit", 100);
        list.resize(200, 300);
        list.show();
    }

    void Add(const QString& first, const QString& second) { list.SetText(list.InsertItem(first), 1, second); }

    QStringList Rows() const {
        QStringList rows;
        for (int row = 0; row < list.GetCount(); ++row)
            rows << list.GetText(row, 0) + "|" + list.GetText(row, 1);
        return rows;
    }

    QPoint CentreOf(int row) const { return list.visualItemRect(list.topLevelItem(row)).center(); }

    ListView list;
};

TEST_F(ListViewTest, RowsTakeTheirPlaceByTheFirstColumnAndKeepItOnHeaderClicks) {
    Add("Length", "a");
    Add("acceleration", "b");
    Add("Light", "c");
    Add("length", "d");  // after the equal text already there
    EXPECT_EQ(list.InsertItem("Area"), 1);
    const QStringList expected = {"acceleration|b", "Area|", "Length|a", "length|d", "Light|c"};
    EXPECT_EQ(Rows(), expected);

    QHeaderView& header = *list.header();
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                      QPoint(header.sectionViewportPosition(1) + 5, header.height() / 2));
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, QPoint(5, header.height() / 2));
    EXPECT_EQ(Rows(), expected);
}

TEST_F(ListViewTest, OnlyTheUsersSelectionChangesNotify) {
    for (const char* name : {"a", "b", "c"}) Add(name, name);
    QSignalSpy notified(&list, &ListView::selectionChangedByUser);
    list.SetCurSel(1);
    EXPECT_EQ(list.GetCurSel(), 1);
    list.SetCurSel(-1);
    EXPECT_EQ(list.GetCurSel(), -1);
    list.SetCurSel(2);
    EXPECT_EQ(notified.count(), 0);

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, CentreOf(0));
    EXPECT_EQ(list.GetCurSel(), 0);
    EXPECT_EQ(notified.count(), 1);

    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_EQ(notified.count(), 2);

    // Control-click on the selected row, and a click below the rows, leave none selected.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, CentreOf(1));
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_EQ(notified.count(), 3);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, CentreOf(2));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(10, list.viewport()->height() - 2));
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_EQ(notified.count(), 5);

    list.DeleteAllItems();
    EXPECT_EQ(notified.count(), 5);
}

TEST_F(ListViewTest, ReturnAndEnterAreReportedLeavingTheSelection) {
    for (const char* name : {"a", "b"}) Add(name, name);
    list.SetCurSel(1);
    QSignalSpy returned(&list, &ListView::returnPressed);
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Return);
    QTest::keyClick(&list, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(returned.count(), 2);
    EXPECT_EQ(list.GetCurSel(), 1);
}

}  // namespace
}  // namespace zarn::platform
