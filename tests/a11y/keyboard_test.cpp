#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <optional>

#include "a11y/app_fixture.h"
#include "a11y/keyboard.h"
#include "platform/list_view.h"
#include "platform/modal_dialog.h"
#include "platform/popup_menu.h"
#include "resources/edit_popup_menu.h"
#include "resources/main_frame_resources.h"
#include "search/find_dlg.h"

namespace zarn::testing_support {
namespace {

using namespace resources;

// Every test here works the program with keys alone: no mouse event is sent.
class KeyboardOnly : public AppFixture {
protected:
    bool RememberChecked() const {
        QAction item;
        item.setCheckable(true);
        View().OnUpdateRememberLastConversion(item);
        return item.isChecked();
    }

    QString CurrentTab() const { return Tabs().GetText(Tabs().GetCurSel()); }
};

TEST_F(KeyboardOnly, TabWalksEachPageFromTopToBottomAndThenAroundTheWindow) {
    ASSERT_EQ(Focused(), "IDC_CONVERT");
    const QStringList around = {"IDC_RESULT",   "IDC_FROM_LIST", "IDC_TO_LIST", "ID_TOOLS_MENU",
                                "IDC_CATEGORY", "tabBar",        "IDC_CONVERT"};
    EXPECT_EQ(FocusPath(Qt::Key_Tab, 7), around);

    // The same on the last of three tabs, whose hidden neighbours are passed over.
    View().GoToConversion(QStringLiteral("Flow Rate"), QStringLiteral("Volume"), {}, {});
    ASSERT_EQ(Focused(), "IDC_CONVERT");
    EXPECT_EQ(FocusPath(Qt::Key_Tab, 7), around);
    const QStringList back = {"tabBar",        "IDC_CATEGORY", "ID_TOOLS_MENU", "IDC_TO_LIST",
                              "IDC_FROM_LIST", "IDC_RESULT",   "IDC_CONVERT"};
    EXPECT_EQ(FocusPath(Qt::SHIFT | Qt::Key_Tab, 7), back);
    EXPECT_EQ(QApplication::focusWidget(), &Field("IDC_CONVERT"));  // the shown page's
}

TEST_F(KeyboardOnly, ChoosesACategoryATabAndUnitsThenReversesAndCopies) {
    // Back to the category list, dropped down: L goes to Length, Down to Light.
    EXPECT_EQ(FocusPath(Qt::SHIFT | Qt::Key_Tab, 2), QStringList({"tabBar", "IDC_CATEGORY"}));
    Press(Qt::ALT | Qt::Key_Down);
    ASSERT_TRUE(Category().view()->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), Category().view());
    Type(QStringLiteral("L"));
    Press(QKeyCombination(Qt::Key_Down));
    Press(QKeyCombination(Qt::Key_Return));
    EXPECT_EQ(Category().currentText(), "Light");
    EXPECT_EQ(CurrentTab(), "Illuminance");

    // The next tab, and the number, which replaces the placeholder.
    ASSERT_EQ(Focused(), "IDC_CONVERT");
    Press(Qt::CTRL | Qt::Key_Tab);
    EXPECT_EQ(CurrentTab(), "Luminance");
    ASSERT_EQ(Focused(), "IDC_CONVERT");
    Type(QStringLiteral("20000"));
    EXPECT_EQ(Field("IDC_CONVERT").Text(), "20000");

    // From: N finds Nit. To: End goes to the last unit, Stilb; the arrows move and come back.
    EXPECT_EQ(FocusPath(Qt::Key_Tab, 2), QStringList({"IDC_RESULT", "IDC_FROM_LIST"}));
    Type(QStringLiteral("N"));
    EXPECT_EQ(Selected(List("IDC_FROM_LIST")), "Nit");
    Press(Qt::Key_Tab);
    Press(QKeyCombination(Qt::Key_End));
    Press(QKeyCombination(Qt::Key_Up));
    EXPECT_EQ(Selected(List("IDC_TO_LIST")), "Nit");
    Press(QKeyCombination(Qt::Key_Down));
    EXPECT_EQ(Selected(List("IDC_TO_LIST")), "Stilb");
    EXPECT_EQ(Field("IDC_RESULT").Text(), "2.0000000");

    Press(kReverseConversionKeys);
    EXPECT_EQ(Selected(List("IDC_FROM_LIST")), "Stilb");
    EXPECT_EQ(Selected(List("IDC_TO_LIST")), "Nit");
    EXPECT_EQ(Field("IDC_RESULT").Text(), "200000000.0000000");
    QApplication::clipboard()->clear();
    Press(kCopyResultKeys);
    EXPECT_EQ(QApplication::clipboard()->text(), "200000000.0000000");
}

TEST_F(KeyboardOnly, FindsAUnitAndGoesToIt) {
    // Type the words, Return searches, the arrows pick a row, Return goes to it.
    QString unitInRow;
    platform::SetModalRunner([&](QDialog& dialog) {
        dialog.show();
        // A dialog counts as active while its parent window is; the keys need it to be the active one.
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; }));
        EXPECT_EQ(Focused(), "IDC_FIND_EDIT");
        Type(QStringLiteral("canada foot"));
        Press(QKeyCombination(Qt::Key_Return));
        auto& list = *dialog.findChild<platform::ListView*>(QStringLiteral("IDC_RESULT_LIST"));
        EXPECT_EQ(QApplication::focusWidget(), &list);
        for (int row = 0; row < list.GetCount() && list.GetText(list.GetCurSel(), 2) != "foot [Canada]";
             ++row)
            Press(QKeyCombination(Qt::Key_Down));
        unitInRow = list.GetText(list.GetCurSel(), 2);
        Press(QKeyCombination(Qt::Key_Return));
        return dialog.result();
    });
    Press(kFindConversionKeys);
    EXPECT_EQ(unitInRow, "foot [Canada]");
    EXPECT_EQ(Category().currentText(), "Length");
    EXPECT_EQ(Selected(List("IDC_FROM_LIST")), "foot [Canada]");
    EXPECT_TRUE(Page().IsAdvanced());
    FrameRegainsTheFocus();
    EXPECT_EQ(Focused(), "IDC_CONVERT");
}

TEST_F(KeyboardOnly, TabsChangeWithTheDesktopKeysFromAnywhereOnThePageAndWithTheArrowsOnTheTabs) {
    View().GoToConversion(QStringLiteral("Flow Rate"), {}, {}, {});
    struct Step {
        QKeyCombination keys;
        const char* tab;
    };
    const Step steps[] = {
        {Qt::CTRL | Qt::Key_Tab, "Mole"},
        {Qt::CTRL | Qt::Key_PageDown, "Volume"},
        {Qt::CTRL | Qt::Key_Tab, "Mass"},  // from the last tab round to the first
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, "Volume"},
        {Qt::CTRL | Qt::Key_PageUp, "Mole"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tab);
        Press(step.keys);
        EXPECT_EQ(CurrentTab(), step.tab);
        // The shown page takes the focus in its Convert field, ready for a number.
        EXPECT_EQ(QApplication::focusWidget(), &Field("IDC_CONVERT"));
    }

    // From a unit list too: the list does not keep the keys for itself.
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focused(), "IDC_FROM_LIST");
    Press(Qt::CTRL | Qt::Key_PageDown);
    EXPECT_EQ(CurrentTab(), "Volume");

    // The row of tabs itself answers the arrow keys.
    EXPECT_EQ(FocusPath(Qt::SHIFT | Qt::Key_Tab, 1), QStringList{"tabBar"});
    Press(QKeyCombination(Qt::Key_Left));
    EXPECT_EQ(CurrentTab(), "Mole");
}

TEST_F(KeyboardOnly, F10AndAltTOpenTheToolsMenuWhoseItemsTheArrowsChoose) {
    auto& tools = *Frame().findChild<QMenu*>(QStringLiteral("toolsMenu"));
    for (const QKeyCombination keys : kToolsMenuKeys) {
        SCOPED_TRACE(QKeySequence(keys).toString().toStdString());
        const bool before = RememberChecked();
        QWidget* opened = nullptr;
        // The menu runs its own loop until an item is chosen; the user acts inside it.
        QTimer::singleShot(0, [&] {
            opened = QApplication::activePopupWidget();
            if (!opened) return;
            QTest::keyClick(opened, Qt::Key_Down);  // the first item: Remember Last Conversion
            QTest::keyClick(opened, Qt::Key_Return);
        });
        Press(keys);
        EXPECT_EQ(opened, &tools);
        EXPECT_EQ(RememberChecked(), !before);
        FrameRegainsTheFocus();
    }
}

TEST_F(KeyboardOnly, TheCommandKeysWorkInTheTextFieldsBesideTheEditingKeysAndShowInTheTooltips) {
    auto& bar = *Frame().findChild<QToolBar*>();
    EXPECT_EQ(bar.widgetForAction(Frame().Action(ID_COPY_RESULT))->toolTip(), "Copy Result (Ctrl+Shift+C)");
    EXPECT_EQ(bar.widgetForAction(Frame().Action(ID_FIND_CONVERSION))->toolTip(), "Find Conversion (Ctrl+F)");
    EXPECT_EQ(bar.widgetForAction(Frame().Action(ID_REVERSE_CONVERSION))->toolTip(),
              "Reverse Conversion (Ctrl+R)");

    View().GoToConversion(QStringLiteral("Temperature"), {}, QStringLiteral("degree Celsius"),
                          QStringLiteral("kelvin"));
    ASSERT_EQ(Focused(), "IDC_CONVERT");
    Type(QStringLiteral("10"));
    ASSERT_EQ(Field("IDC_RESULT").Text(), "283.1500000");

    // Ctrl+C copies the field's own selection; Ctrl+Shift+C the Result.
    Field("IDC_CONVERT").SetSel(0, 1);
    Press(Qt::CTRL | Qt::Key_C);
    EXPECT_EQ(QApplication::clipboard()->text(), "1");
    Press(kCopyResultKeys);
    EXPECT_EQ(QApplication::clipboard()->text(), "283.1500000");
    // Ctrl+R reverses and leaves the number as it is.
    Press(kReverseConversionKeys);
    EXPECT_EQ(Field("IDC_RESULT").Text(), "-263.1500000");
    EXPECT_EQ(Field("IDC_CONVERT").Text(), "10");
    EXPECT_EQ(Focused(), "IDC_CONVERT");
}

TEST_F(KeyboardOnly, ShiftF10AndTheMenuKeyOpenTheEditPopupAtTheTextCursor) {
    QWidget* owner = nullptr;
    QPoint shownAt;
    int shown = 0;
    platform::SetMenuPresenter([&](QWidget* menuOwner, const platform::PopupMenu&, QPoint point) {
        ++shown;
        owner = menuOwner;
        shownAt = point;
        return ID_POPUP_CLEAR;
    });
    CContextEdit& convert = Field("IDC_CONVERT");
    ASSERT_EQ(Focused(), "IDC_CONVERT");
    Type(QStringLiteral("12"));
    Press(Qt::SHIFT | Qt::Key_F10);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(owner, &convert);
    EXPECT_TRUE(convert.rect().contains(convert.mapFromGlobal(shownAt)));
    EXPECT_EQ(convert.Text(), "");  // Clear, chosen in the menu

    // The window system turns the Menu key into a context-menu request from the keyboard.
    Press(Qt::Key_Tab);
    CContextEdit& result = Field("IDC_RESULT");
    ASSERT_EQ(QApplication::focusWidget(), &result);
    const QPoint caret = result.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, caret, result.mapToGlobal(caret));
    QApplication::sendEvent(&result, &menuKey);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(owner, &result);
    EXPECT_TRUE(result.rect().contains(result.mapFromGlobal(shownAt)));
}

// The Find dialog on its own, over a small index of the test's own.
class FindDialogKeys : public ::testing::Test {
protected:
    void SetUp() override {
        test::WriteFile(folder.Index(), test::RecordBytes(u"Length", u"", u"foot [Canada]") +
                                            test::RecordBytes(u"Light", u"Luminance", u"Footlambert"));
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    test::TempFolder folder;
    CFindDlg dialog{nullptr, folder.Path()};
};

TEST_F(FindDialogKeys, TabGoesFromTheFieldToFindGotoAndTheResults) {
    ASSERT_EQ(Focused(), "IDC_FIND_EDIT");
    Type(QStringLiteral("foot"));
    // Goto waits for a search; Tab passes it by.
    EXPECT_EQ(FocusPath(Qt::Key_Tab, 3), QStringList({"IDC_FIND", "IDC_RESULT_LIST", "IDC_FIND_EDIT"}));
    Press(QKeyCombination(Qt::Key_Return));
    ASSERT_EQ(Focused(), "IDC_RESULT_LIST");
    EXPECT_EQ(FocusPath(Qt::SHIFT | Qt::Key_Tab, 3), QStringList({"IDC_GOTO", "IDC_FIND", "IDC_FIND_EDIT"}));
    // Escape closes the dialog without a choice.
    Press(QKeyCombination(Qt::Key_Escape));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_NE(dialog.result(), IDGOTO);
}

TEST_F(FindDialogKeys, ShiftF10OpensTheFieldsContextMenu) {
    Press(Qt::SHIFT | Qt::Key_F10);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->parentWidget(), dialog.findChild<QLineEdit*>(QStringLiteral("IDC_FIND_EDIT")));
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

}  // namespace
}  // namespace zarn::testing_support
