/*
 * Checks that TabControl signals selectionChangedByUser for a mouse click on a tab but not for
 * InsertItem, SetCurSel or DeleteAllItems, and that DisplayArea spans the control's full width
 * below the tab bar.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include "platform/tab_control.h"

namespace zarn::platform {
namespace {

TEST(TabControl, OnlyTheUsersTabChoiceIsNotified) {
    TabControl tabs;
    tabs.resize(300, 200);
    QSignalSpy chosen(&tabs, &TabControl::selectionChangedByUser);
    tabs.InsertItem(0, "Mass");
    tabs.InsertItem(1, "Volume");
    // Inserting at index 1 pushes "Volume" to index 2, so the order becomes Mass, Mole, Volume and
    // SetCurSel(2) selects "Volume".
    tabs.InsertItem(1, "Mole");
    tabs.SetCurSel(2);
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(tabs.GetCurSel(), 2);
    EXPECT_EQ(tabs.GetText(1), "Mole");

    // The control is shown first so that the tab bar is laid out and tabRect(0) gives a real place
    // to click.
    tabs.show();
    QTabBar& bar = *tabs.findChild<QTabBar*>();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(0).center());
    EXPECT_EQ(tabs.GetCurSel(), 0);
    EXPECT_EQ(chosen.count(), 1);

    tabs.DeleteAllItems();
    EXPECT_EQ(tabs.GetCount(), 0);
    // Removing every tab leaves no selection (-1) and does not count as a user's choice, so the
    // count stays at 1.
    EXPECT_EQ(tabs.GetCurSel(), -1);
    EXPECT_EQ(chosen.count(), 1);
}

TEST(TabControl, TheAreaForPagesLiesUnderTheTabs) {
    TabControl tabs;
    tabs.resize(300, 200);
    tabs.InsertItem(0, "Dynamic");
    const QRect area = tabs.DisplayArea();
    EXPECT_GE(area.top(), tabs.findChild<QTabBar*>()->geometry().bottom());
    EXPECT_EQ(area.bottom(), tabs.rect().bottom());
    EXPECT_EQ(area.width(), 300);
}

}  // namespace
}  // namespace zarn::platform
