#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "app/command_bar.h"
#include "app/main_frame.h"
#include "app/start_up.h"
#include "app/zarn_app.h"
#include "catalogue/name_table.h"
#include "catalogue/program_folder.h"
#include "convert/context_edit.h"
#include "convert/convert_page.h"
#include "platform/combo_box.h"
#include "platform/help_viewer.h"
#include "platform/message_box.h"
#include "platform/modal_dialog.h"
#include "platform/tab_control.h"
#include "resources/main_frame_resources.h"
#include "support/qt_print.h"
#include "view/zarn_view.h"

namespace zarn {
namespace {

using namespace resources;

const std::filesystem::path kProgramDir = ZARN_PROGRAM_DIR;

// The program as it starts, with its own settings file.
class AppTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(NameTable::Instance().Load(kProgramDir / "ui.dll")); }

    void SetUp() override {
        ASSERT_TRUE(app.InitInstance());
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    }

    CMainFrame& Frame() const { return *app.GetMainWnd(); }
    CZarnView& View() const { return *Frame().GetActiveView(); }
    QAction& Action(int id) const { return *Frame().Action(id); }
    QMenu& ToolsMenu() const { return *Frame().findChild<QMenu*>(QStringLiteral("toolsMenu")); }
    QString Category() const {
        const auto& combo = *Frame().findChild<platform::ComboBox*>(QStringLiteral("IDC_CATEGORY"));
        return combo.GetText(combo.GetCurSel());
    }
    QString FirstTab() const {
        return Frame().findChild<platform::TabControl*>(QStringLiteral("IDC_SUBTYPE_TAB"))->GetText(0);
    }
    CContextEdit& Field(const char* name) const {
        return *View().GetCurrentPage()->findChild<CContextEdit*>(QString::fromLatin1(name));
    }

    // Opens the Tools menu, as the user does before choosing a command, and closes it.
    void OpenToolsMenu() const {
        ToolsMenu().popup(Frame().mapToGlobal(QPoint(0, 0)));
        ToolsMenu().hide();
    }

    void PressKeys(QKeyCombination keys) const {
        QTest::keyClick(QApplication::focusWidget(), keys.key(), keys.keyboardModifiers());
    }

    QTemporaryDir folder;
    CZarnApp app{folder.filePath(QStringLiteral("zarn.conf")), kProgramDir};
};

TEST_F(AppTest, TheWindowIsTitledAndHasItsIcon) {
    EXPECT_EQ(Frame().windowTitle(), "Zarn");
    EXPECT_FALSE(Frame().windowIcon().isNull());
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(Category(), "Acceleration");
}

TEST_F(AppTest, TheCommandBarHoldsTheToolsMenuThenThreeButtons) {
    const auto& bar = *Frame().findChild<CCommandBar*>();
    const QList<QAction*> actions = bar.actions();
    ASSERT_EQ(actions.size(), 4);
    const auto* tools = qobject_cast<QToolButton*>(bar.widgetForAction(actions[0]));
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->text(), "Tools");
    EXPECT_EQ(tools->menu(), &ToolsMenu());

    const QStringList tips = {"Copy Result", "Find Conversion", "Reverse Conversion"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(tips[i].toStdString());
        const QWidget* button = bar.widgetForAction(actions[i + 1]);
        ASSERT_NE(button, nullptr);
        // The tooltip adds the command's keys to its text.
        EXPECT_EQ(actions[i + 1]->text(), tips[i]);
        EXPECT_TRUE(button->toolTip().startsWith(tips[i] + " (")) << button->toolTip().toStdString();
        const QIcon icon = actions[i + 1]->icon();
        EXPECT_EQ(icon.pixmap(QSize(16, 16), 1.0).size(), QSize(16, 16));
        // Sharp on a screen of twice the scale too.
        EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    }
    EXPECT_FALSE(bar.isMovable());
}

TEST_F(AppTest, TheToolsMenuHoldsFourCommandsAndTwoSeparators) {
    QStringList items;
    for (const QAction* action : ToolsMenu().actions()) {
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    EXPECT_EQ(items,
              (QStringList{"Remember Last Conversion", "-", "Advance", "Sort alphabetically", "-", "Help"}));
}

TEST_F(AppTest, OpeningTheToolsMenuAppliesTheUpdateRules) {
    OpenToolsMenu();
    EXPECT_FALSE(Action(ID_REMEMBER_LAST_CONVERSION).isChecked());
    EXPECT_FALSE(Action(ID_ADVANCE).isEnabled());  // no advanced table
    EXPECT_TRUE(Action(ID_SORT_ALPHABETICALLY).isChecked());

    Action(ID_REMEMBER_LAST_CONVERSION).trigger();
    Action(ID_SORT_ALPHABETICALLY).trigger();
    OpenToolsMenu();
    EXPECT_TRUE(Action(ID_REMEMBER_LAST_CONVERSION).isChecked());
    EXPECT_FALSE(Action(ID_SORT_ALPHABETICALLY).isChecked());
    EXPECT_FALSE(View().GetCurrentPage()->IsSortAlphabetical());
}

TEST_F(AppTest, ToolbarCommandsAreEnabled) {
    EXPECT_TRUE(Action(ID_FIND_CONVERSION).isEnabled());
    EXPECT_TRUE(Action(ID_COPY_RESULT).isEnabled());
    EXPECT_TRUE(Action(ID_REVERSE_CONVERSION).isEnabled());
}

TEST_F(AppTest, HelpAndF1ShowTheHelpPageInTheProgramsOwnWindowAtItsContents) {
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"Tools > Help", [&] { Action(ID_HELP_CONTENTS).trigger(); }},
        {"F1 in the Convert field",
         [&] {
             Field("IDC_CONVERT").setFocus();
             PressKeys(QKeyCombination(Qt::Key_F1));
         }},
    };
    for (const auto& [way, open] : ways) {
        SCOPED_TRACE(way);
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        open();
        auto* viewer = Frame().findChild<platform::HelpViewer*>();
        ASSERT_NE(viewer, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == viewer; }));
        EXPECT_EQ(viewer->Browser().source(), platform::HelpPageUrl(kProgramDir));
        EXPECT_EQ(viewer->windowTitle(), "Zarn Help");
        EXPECT_TRUE(viewer->Browser().toPlainText().contains(QStringLiteral("Converting a number")));
        EXPECT_TRUE(Frame().isVisible());

        QTest::keyClick(&viewer->Browser(), Qt::Key_Escape);
        EXPECT_FALSE(viewer->isVisible());
    }
    EXPECT_EQ(Frame().findChildren<platform::HelpViewer*>().size(), 1);  // one window, shown again
}

TEST(HelpMissing, AMissingHelpPageIsReportedInsteadOfAnEmptyWindow) {
    QTemporaryDir settings;
    QTemporaryDir emptyProgramFolder;
    CZarnApp app{settings.filePath(QStringLiteral("zarn.conf")), emptyProgramFolder.path().toStdString()};
    ASSERT_TRUE(app.InitInstance());

    std::vector<platform::StopMessage> shown;
    platform::SetMessagePresenter(
        [&](QWidget*, const platform::StopMessage& message) { shown.push_back(message); });
    app.GetMainWnd()->Action(ID_HELP_CONTENTS)->trigger();
    platform::SetMessagePresenter({});

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "The help file " + emptyProgramFolder.filePath(QStringLiteral("zarn.htm")) +
                                 " is missing. Please reinstall the software.");
    EXPECT_EQ(shown[0].caption, "Zarn");
    const auto* viewer = app.GetMainWnd()->findChild<platform::HelpViewer*>();
    EXPECT_TRUE(viewer == nullptr || !viewer->isVisible());
}

TEST_F(AppTest, AboutShowsTheProgramsNameAndVersion) {
    QString caption;
    QString text;
    bool hasIcon = false;
    platform::SetModalRunner([&](QDialog& dialog) {
        caption = dialog.windowTitle();
        text = dialog.findChild<QLabel*>(QStringLiteral("aboutText"))->text();
        hasIcon = !dialog.findChild<QLabel*>(QStringLiteral("aboutIcon"))->pixmap().isNull();
        QTest::mouseClick(dialog.findChild<QWidget*>(QStringLiteral("IDOK")), Qt::LeftButton);
        return dialog.result();
    });
    Action(ID_APP_ABOUT).trigger();
    platform::SetModalRunner({});
    EXPECT_EQ(caption, "About Zarn");
    EXPECT_EQ(text, "Zarn\nVersion " ZARN_PROJECT_VERSION);
    EXPECT_TRUE(hasIcon);
}

TEST(HelpPage, ShipsBesideTheProgramWithTheContentsAnchor) {
    const QUrl url = platform::HelpPageUrl(kProgramDir);
    EXPECT_EQ(url.toLocalFile().toStdString(), (kProgramDir / "zarn.htm").string());
    QFile page(url.toLocalFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("id=\"Main_Contents\""));

    // A folder name with a space or '#' stays part of the path.
    const QUrl odd = platform::HelpPageUrl("/opt/my programs#2/zarn");
    EXPECT_EQ(odd.toString(QUrl::FullyEncoded), "file:///opt/my%20programs%232/zarn/zarn.htm#Main_Contents");
}

TEST_F(AppTest, NewAndOpenReturnTheViewToTheFirstConversionWhenNoneIsRemembered) {
    View().GoToConversion("Temperature", "", "", "");
    PressKeys(Qt::CTRL | Qt::Key_N);
    EXPECT_EQ(FirstTab(), "Acceleration");
    EXPECT_EQ(Category(), "Acceleration");

    int asked = 0;
    QString answer;
    platform::SetOpenFileChooser([&](QWidget*) {
        ++asked;
        return answer;
    });
    View().GoToConversion("Temperature", "", "", "");
    PressKeys(Qt::CTRL | Qt::Key_O);  // cancelled
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(FirstTab(), "Temperature");

    answer = folder.filePath(QStringLiteral("anything.txt"));
    PressKeys(Qt::CTRL | Qt::Key_O);
    platform::SetOpenFileChooser({});
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(FirstTab(), "Acceleration");
}

TEST_F(AppTest, TheTextFieldsEditWithEveryKeyOfTheAcceleratorTable) {
    CContextEdit& convert = Field("IDC_CONVERT");
    ASSERT_TRUE(convert.hasFocus());
    QTest::keyClicks(&convert, "12");
    QGuiApplication::clipboard()->clear();

    convert.SetSel(0, -1);
    PressKeys(Qt::SHIFT | Qt::Key_Delete);
    EXPECT_EQ(convert.Text(), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "12");
    PressKeys(Qt::SHIFT | Qt::Key_Insert);
    PressKeys(Qt::SHIFT | Qt::Key_Insert);
    EXPECT_EQ(convert.Text(), "1212");
    PressKeys(Qt::ALT | Qt::Key_Backspace);
    EXPECT_EQ(convert.Text(), "12");
    PressKeys(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(convert.Text(), "");
    PressKeys(Qt::CTRL | Qt::Key_V);
    EXPECT_EQ(convert.Text(), "12");

    convert.SetSel(0, 1);
    PressKeys(Qt::CTRL | Qt::Key_X);
    EXPECT_EQ(convert.Text(), "2");
    convert.SetSel(0, -1);
    PressKeys(Qt::CTRL | Qt::Key_Insert);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "2");

    // The read-only Result field copies but does not cut.
    CContextEdit& result = Field("IDC_RESULT");
    const QString shown = result.Text();
    result.setFocus();
    result.SetSel(0, -1);
    PressKeys(Qt::SHIFT | Qt::Key_Delete);
    EXPECT_EQ(result.Text(), shown);
    PressKeys(Qt::CTRL | Qt::Key_C);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), shown);
}

TEST(StartUp, AMissingNameFileStopsWithTheReinstallMessage) {
    QTemporaryDir empty;
    std::vector<platform::StopMessage> shown;
    platform::SetMessagePresenter(
        [&](QWidget*, const platform::StopMessage& message) { shown.push_back(message); });
    const bool loaded = LoadNameFile(empty.path().toStdString());
    platform::SetMessagePresenter({});
    const bool reloaded = LoadNameFile(kProgramDir);

    EXPECT_FALSE(loaded);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Zarn corrupted. Please reinstall the software.");
    EXPECT_EQ(shown[0].caption, "Error");
    EXPECT_TRUE(reloaded);
    EXPECT_GT(NameTable::Instance().PairCount(), 0u);
}

}  // namespace
}  // namespace zarn
