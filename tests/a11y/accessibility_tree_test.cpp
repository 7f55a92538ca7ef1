#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

#include "a11y/accessibility_tree.h"
#include "a11y/app_fixture.h"
#include "app/about_dlg.h"
#include "platform/list_view.h"
#include "resources/main_frame_resources.h"
#include "search/find_dlg.h"

namespace zarn::testing_support {
namespace {

using AccessibilityTree = AppFixture;

TEST(AccessibilityTreeWalk, ReportsAnUnnamedFieldButNeitherANamedNorAHiddenOne) {
    QWidget window;
    auto* unnamed = new QLineEdit(&window);
    unnamed->setObjectName(QStringLiteral("unnamedEdit"));
    auto* named = new QLineEdit(&window);
    named->setAccessibleName(QStringLiteral("Named"));
    new QPushButton(QStringLiteral("OK"), &window);
    (new QLineEdit(&window))->hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QStringList found = UnnamedInteractiveElements(window);
    ASSERT_EQ(found.size(), 1) << found.join(u'\n').toStdString();
    EXPECT_TRUE(found[0].endsWith(QStringLiteral("#unnamedEdit"))) << found[0].toStdString();
}

TEST_F(AccessibilityTree, EveryControlOfTheMainWindowAndItsPageHasAName) {
    // A category with three tabs, so that hidden pages are there too.
    Category().SetCurSel(Category().FindStringExact(QStringLiteral("Flow Rate")).value_or(-1));
    View().GoToConversion(QStringLiteral("Flow Rate"), QStringLiteral("Mole"), {}, {});

    EXPECT_EQ(UnnamedInteractiveElements(Frame()), QStringList());

    EXPECT_EQ(AccessibleName(Field("IDC_CONVERT")), "Convert");
    EXPECT_EQ(AccessibleName(Field("IDC_RESULT")), "Result");
    EXPECT_EQ(AccessibleName(List("IDC_FROM_LIST")), "From");
    EXPECT_EQ(AccessibleName(List("IDC_TO_LIST")), "To");
    // The fields are labelled by the text beside them, too.
    EXPECT_EQ(AccessibleLabels(Field("IDC_CONVERT")), QStringList{"Convert:"});
    EXPECT_EQ(AccessibleLabels(Field("IDC_RESULT")), QStringList{"Result:"});
    // The category list tells its value as its name on this desktop; its label names it.
    EXPECT_EQ(AccessibleLabels(Category()), QStringList{"Category:"});
    EXPECT_EQ(Category().accessibleName(), "Category");

    EXPECT_EQ(ChildNames(TabBar(), QAccessible::PageTab), QStringList({"Mass", "Mole", "Volume"}));

    auto& bar = *Frame().findChild<QToolBar*>();
    EXPECT_EQ(AccessibleName(bar), "Command bar");
    const QList<QPair<int, QString>> buttons = {{resources::ID_COPY_RESULT, "Copy Result"},
                                                {resources::ID_FIND_CONVERSION, "Find Conversion"},
                                                {resources::ID_REVERSE_CONVERSION, "Reverse Conversion"}};
    for (const auto& [id, tip] : buttons) {
        QWidget* button = bar.widgetForAction(Frame().Action(id));
        ASSERT_NE(button, nullptr) << tip.toStdString();
        EXPECT_EQ(AccessibleName(*button), tip);
    }
}

TEST_F(AccessibilityTree, TheDroppedDownCategoryListAndTheToolsMenuAreNamed) {
    Category().showPopup();
    QWidget& dropped = *Category().view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dropped.window()));
    EXPECT_EQ(UnnamedInteractiveElements(dropped), QStringList());
    EXPECT_EQ(AccessibleName(dropped), "Category");
    Category().hidePopup();

    auto& tools = *Frame().findChild<QMenu*>(QStringLiteral("toolsMenu"));
    tools.popup(Frame().mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tools));
    EXPECT_EQ(UnnamedInteractiveElements(tools), QStringList());
    EXPECT_EQ(AccessibleName(tools), "Tools");
    EXPECT_EQ(ChildNames(tools, QAccessible::MenuItem),
              QStringList({"Remember Last Conversion", "Advance", "Sort alphabetically", "Help"}));
    tools.hide();
}

TEST(FindDialogAccessibility, EveryControlHasANameWithRowsListed) {
    test::TempFolder folder;
    test::WriteFile(folder.Index(), test::RecordBytes(u"Length", u"", u"foot [Canada]") +
                                        test::RecordBytes(u"Light", u"Luminance", u"Footlambert"));
    CFindDlg dialog(nullptr, folder.Path());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto& edit = *dialog.findChild<QLineEdit*>(QStringLiteral("IDC_FIND_EDIT"));
    QTest::keyClicks(&edit, QStringLiteral("foot"));
    QTest::keyClick(&edit, Qt::Key_Return);
    auto& list = *dialog.findChild<platform::ListView*>(QStringLiteral("IDC_RESULT_LIST"));
    ASSERT_EQ(list.GetCount(), 2);

    EXPECT_EQ(UnnamedInteractiveElements(dialog), QStringList());
    EXPECT_EQ(AccessibleName(edit), "Find");
    EXPECT_EQ(AccessibleLabels(edit), QStringList{"Find:"});
    EXPECT_EQ(AccessibleName(list), "Results");
    EXPECT_EQ(ChildNames(list, QAccessible::ColumnHeader), QStringList({"Category", "SubType", "Unit"}));
    EXPECT_EQ(AccessibleName(*dialog.findChild<QPushButton*>(QStringLiteral("IDC_FIND"))), "Find");
    EXPECT_EQ(AccessibleName(*dialog.findChild<QPushButton*>(QStringLiteral("IDC_GOTO"))), "Goto");
}

TEST(AboutBoxAccessibility, EveryControlHasAName) {
    CAboutDlg about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_EQ(UnnamedInteractiveElements(about), QStringList());
    EXPECT_EQ(AccessibleName(*about.findChild<QWidget*>(QStringLiteral("aboutIcon"))), "Zarn");
    EXPECT_EQ(AccessibleName(*about.findChild<QPushButton*>(QStringLiteral("IDOK"))), "OK");
}

}  // namespace
}  // namespace zarn::testing_support
