#include "a11y/app_fixture.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

#include "catalogue/name_table.h"
#include "platform/modal_dialog.h"
#include "platform/popup_menu.h"
#include "search/find_dialog_finder.h"

namespace zarn::testing_support {

void AppFixture::SetUpTestSuite() {
    ASSERT_TRUE(NameTable::Instance().Load(std::filesystem::path(ZARN_PROGRAM_DIR) / "ui.dll"));
}

void AppFixture::SetUp() {
    ASSERT_TRUE(app.InitInstance());
    // The first search builds its index here, not in the program's folder.
    View().SetConversionFinder(std::make_unique<FindDialogFinder>(indexFolder.Path()));
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
}

void AppFixture::TearDown() {
    platform::SetModalRunner({});
    platform::SetMenuPresenter({});
}

CConvertPage& AppFixture::Page() const {
    CConvertPage* page = View().GetCurrentPage();
    EXPECT_NE(page, nullptr);
    return *page;
}

platform::ComboBox& AppFixture::Category() const {
    return *Frame().findChild<platform::ComboBox*>(QStringLiteral("IDC_CATEGORY"));
}

platform::TabControl& AppFixture::Tabs() const {
    return *Frame().findChild<platform::TabControl*>(QStringLiteral("IDC_SUBTYPE_TAB"));
}

QTabBar& AppFixture::TabBar() const { return *Tabs().findChild<QTabBar*>(); }

CContextEdit& AppFixture::Field(const char* objectName) const {
    return *Page().findChild<CContextEdit*>(QString::fromLatin1(objectName));
}

platform::ListBox& AppFixture::List(const char* objectName) const {
    return *Page().findChild<platform::ListBox*>(QString::fromLatin1(objectName));
}

void AppFixture::FrameRegainsTheFocus() const {
    Frame().activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &Frame(); }));
}

QString AppFixture::Selected(const platform::ListBox& list) { return list.GetText(list.GetCurSel()); }

}  // namespace zarn::testing_support
