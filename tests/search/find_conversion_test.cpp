/*
 * Drives the Find Conversion dialog through a replaceable modal runner and checks what the main
 * view shows afterwards. A test either picks a row and presses Goto, which moves the view to that
 * unit's category, tab and page, or presses Escape, which leaves the view as it was. A separate
 * test checks that the main frame's command opens a CFindDlg. Every fixture test builds its search
 * index in its own temporary folder.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/main_frame.h"
#include "catalogue/name_table.h"
#include "convert/convert_page.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "platform/list_view.h"
#include "platform/modal_dialog.h"
#include "platform/settings_store.h"
#include "platform/tab_control.h"
#include "resources/main_frame_resources.h"
#include "search/find_dialog_finder.h"
#include "search/find_dlg.h"
#include "search/search_test_support.h"
#include "view/zarn_view.h"

namespace zarn::testing_support {
namespace {

// What the view shows: category, tab, From unit, To unit.
QStringList OnScreen(const CZarnView& view) {
    const auto& combo = *view.findChild<platform::ComboBox*>("IDC_CATEGORY");
    const auto& tabs = *view.findChild<platform::TabControl*>("IDC_SUBTYPE_TAB");
    const CConvertPage* page = view.GetCurrentPage();
    // When no page is current, only the category is reported, so the list has one entry instead of
    // four.
    if (!page) return {combo.currentText()};
    const auto& to = *page->findChild<platform::ListBox*>("IDC_TO_LIST");
    return {combo.currentText(), tabs.GetText(tabs.GetCurSel()), page->GetFromUnitText(),
            to.GetText(to.GetCurSel())};
}

// The main view with the catalogue's pages, finding conversions in an index
// that its first search builds in a folder of the test's own.
class FindConversionTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // NameTable::Instance() is shared by every test in the suite, so it is loaded once here. A
        // failed load fails the suite setup.
        ASSERT_TRUE(NameTable::Instance().Load(std::filesystem::path(ZARN_PROGRAM_DIR) / "ui.dll"));
    }

    void SetUp() override {
        // The view is parented to window, which deletes it, so the raw pointer needs no delete.
        // The settings member exists by now because members are built in declaration order.
        view = new CZarnView(settings, &window);
        view->SetConversionFinder(std::make_unique<FindDialogFinder>(folder.Path()));
        window.resize(view->sizeHint());
        view->OnInitialUpdate();
        window.show();
        window.activateWindow();
        // Waiting for activation makes the later key and mouse clicks reach the dialog's widgets.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Clears the runner, whose lambda holds references to one FindConversion call's arguments, so
    // that no later modal dialog runs it.
    void TearDown() override { platform::SetModalRunner({}); }

    // Find Conversion, where the user searches for `words`, then chooses the
    // row of `category` and `unit` with Goto, or closes the dialog with Escape
    // when `category` is empty.
    void FindConversion(const QString& words, const QString& category, const QString& unit) {
        // Instead of a modal loop, the runner types the words, picks a row and returns
        // dialog.result() as the dialog's outcome.
        platform::SetModalRunner([&](QDialog& dialog) {
            dialog.show();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            auto& edit = *dialog.findChild<QLineEdit*>("IDC_FIND_EDIT");
            QTest::keyClicks(&edit, words);
            // Return submits the words, so the result list is filled before it is read below.
            QTest::keyClick(&edit, Qt::Key_Return);
            auto& list = *dialog.findChild<platform::ListView*>("IDC_RESULT_LIST");
            if (category.isEmpty()) {
                // Escape closes the dialog as rejected without choosing a row.
                QTest::keyClick(&list, Qt::Key_Escape);
                return dialog.result();
            }
            // Columns 0 and 2 hold category and unit. Every matching row is clicked, so the last
            // match stays selected. Each row is scrolled into view first, so its rectangle lies
            // inside the viewport.
            for (int row = 0; row < list.GetCount(); ++row) {
                if (list.GetText(row, 0) == category && list.GetText(row, 2) == unit) {
                    list.scrollToItem(list.topLevelItem(row));
                    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                                      list.visualItemRect(list.topLevelItem(row)).center());
                }
            }
            // Goto is pressed even when no row matched.
            QTest::mouseClick(dialog.findChild<QPushButton*>("IDC_GOTO"), Qt::LeftButton);
            return dialog.result();
        });
        view->OnFindConversion();
    }

    bool AdvanceChecked() const {
        QAction advance;
        advance.setCheckable(true);
        // OnUpdateAdvance sets the state of a throwaway checkable action. The result is true only
        // when the action is both enabled and checked.
        view->OnUpdateAdvance(advance);
        return advance.isEnabled() && advance.isChecked();
    }

    test::TempFolder folder;
    QTemporaryDir settingsFolder;
    platform::SettingsStore settings{settingsFolder.filePath("zarn.conf")};
    QWidget window;
    CZarnView* view = nullptr;
};

TEST_F(FindConversionTest, GotoShowsTheChosenUnitOnItsSubtypesTab) {
    FindConversion("kilogram/minute", "Flow Rate", "kilogram/minute");
    EXPECT_TRUE(std::filesystem::exists(folder.Index()));
    const CConvertPage* page = view->GetCurrentPage();
    ASSERT_NE(page, nullptr);
    // The To list shows its first unit by name.
    EXPECT_EQ(OnScreen(*view), QStringList({"Flow Rate", "Mass", "kilogram/minute", "centigram/day"}));
    EXPECT_FALSE(page->IsAdvanced());
}

TEST_F(FindConversionTest, GotoOnAnAdvancedUnitSwitchesThePageToItsAdvancedList) {
    FindConversion("canada foot", "Length", "foot [Canada]");
    const CConvertPage* page = view->GetCurrentPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(OnScreen(*view).mid(0, 3), QStringList({"Length", "Length", "foot [Canada]"}));
    EXPECT_TRUE(page->IsAdvanced());
    EXPECT_TRUE(AdvanceChecked());
}

TEST_F(FindConversionTest, ClosingWithoutGotoChangesNothing) {
    FindConversion("luminance", "Light", "Stilb");
    const QStringList before = OnScreen(*view);
    ASSERT_EQ(before.mid(0, 3), QStringList({"Light", "Luminance", "Stilb"}));

    // An empty category means Escape, so nothing changes even though "foot [Canada]" is an
    // advanced unit.
    FindConversion("canada foot", "", "");
    EXPECT_EQ(OnScreen(*view), before);
    EXPECT_FALSE(view->GetCurrentPage()->IsAdvanced());
}

TEST(FindConversionCommandTest, TheMainFramesCommandRunsTheFindDialog) {
    QTemporaryDir settingsFolder;
    platform::SettingsStore settings(settingsFolder.filePath("zarn.conf"));
    CMainFrame frame(settings);
    bool ranFindDialog = false;
    platform::SetModalRunner([&](QDialog& dialog) {
        ranFindDialog = qobject_cast<CFindDlg*>(&dialog) != nullptr;
        // Returns Rejected without showing the dialog, so the test only records which dialog type
        // was run.
        return static_cast<int>(QDialog::Rejected);
    });
    QAction& findConversion = *frame.Action(resources::ID_FIND_CONVERSION);
    EXPECT_TRUE(findConversion.isEnabled());
    findConversion.trigger();
    // The runner is cleared before the checks, so a failed expectation cannot leave this lambda
    // installed.
    platform::SetModalRunner({});
    EXPECT_TRUE(ranFindDialog);
}

}  // namespace
}  // namespace zarn::testing_support
