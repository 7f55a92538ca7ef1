#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "platform/popup_menu.h"

namespace zarn::platform {
namespace {

constexpr MenuItemTemplate kItems[] = {{u"First", 11}, {}, {u"Second", 12}, {u"Third", 13}};
constexpr MenuTemplate kMenu = {u"Menu", kItems};

TEST(PopupMenu, AGreyedItemIsNeverChosen) {
    PopupMenu menu = PopupMenu::Load(kMenu);
    menu.Enable(12, false);
    EXPECT_FALSE(menu.IsEnabled(12));
    EXPECT_FALSE(menu.IsEnabled(0));  // separators are no items
    SetMenuPresenter([](QWidget*, const PopupMenu&, QPoint) { return 12; });
    EXPECT_EQ(TrackPopupMenu(nullptr, menu, {}), 0);
    SetMenuPresenter([](QWidget*, const PopupMenu&, QPoint) { return 13; });
    EXPECT_EQ(TrackPopupMenu(nullptr, menu, {}), 13);
    SetMenuPresenter({});
}

TEST(PopupMenu, ShowsItsTopLeftCornerAtThePointAndReturnsTheChosenItem) {
    QWidget owner;
    owner.show();
    PopupMenu menu = PopupMenu::Load(kMenu);
    menu.Enable(11, false);
    QPoint shownAt;
    QString name;
    QStringList texts;
    QTimer::singleShot(0, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        shownAt = popup->pos();
        name = popup->accessibleName();
        for (const QAction* action : popup->actions()) texts.push_back(action->text());
        QTest::keyClick(popup, Qt::Key_Down);  // skips the greyed first item
        QTest::keyClick(popup, Qt::Key_Return);
    });
    EXPECT_EQ(TrackPopupMenu(&owner, menu, QPoint(40, 30)), 12);
    EXPECT_EQ(shownAt, QPoint(40, 30));
    EXPECT_EQ(name, "Menu");  // what a screen reader announces: the menu's title
    EXPECT_EQ(texts, (QStringList{"First", "", "Second", "Third"}));
}

}  // namespace
}  // namespace zarn::platform
