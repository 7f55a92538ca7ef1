/*
 * Implements the fixture's helpers. Each StartRun builds a new CZarnView in a fresh window over
 * the shared settings store. User actions are sent as real Qt keyboard and mouse input to the
 * view's child widgets, which are found by their object names. Menu states are read by passing a
 * temporary checkable QAction to the view's OnUpdate handlers. Stored() reads the file through a
 * second SettingsStore on the same path. TestPageKinds gives Length and Light small fixed tables,
 * so the expected results can be worked out by hand.
 */
#include "view/view_fixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QTabBar>
#include <QTest>

#include "catalogue/category_map.h"
#include "catalogue/name_table.h"
#include "convert/test_page_kind.h"
#include "support/list_click.h"

namespace zarn::testing_support {

// Length gets one page kind with a basic and an advanced table; Light gets two page kinds, shown
// as two tabs. Factors are relative to meter, lux and nit.
std::vector<std::unique_ptr<PageKind>> TestPageKinds(const Category& category) {
    std::vector<std::unique_ptr<PageKind>> kinds;
    if (category.name == u"Length") {
        kinds.push_back(std::make_unique<FixedPageKind>(
            std::vector<UnitEntry>{{u"meter", 1}, {u"foot", 0.3048}, {u"inch", 0.0254}},
            std::vector<UnitEntry>{
                {u"meter", 1}, {u"foot", 0.3048}, {u"furlong", 201.168}, {u"inch", 0.0254}}));
    } else if (category.name == u"Light") {
        kinds.push_back(std::make_unique<FixedPageKind>(
            std::vector<UnitEntry>{{u"lux", 1}, {u"phot", 10000}, {u"foot-candle", 10.76391}}));
        kinds.push_back(
            std::make_unique<FixedPageKind>(std::vector<UnitEntry>{{u"nit", 1}, {u"stilb", 10000}}));
    } else {
        // Every other category uses the catalogue tables from the name table loaded in
        // SetUpTestSuite.
        kinds = CreatePageKinds(category.name, NameTable::Instance());
    }
    return kinds;
}

void ViewFixture::SetUpTestSuite() {
    // The name table is loaded once for the whole suite from ui.dll in the program directory.
    ASSERT_TRUE(NameTable::Instance().Load(std::filesystem::path(ZARN_PROGRAM_DIR) / "ui.dll"));
}

CZarnView& ViewFixture::StartRun() {
    // Resetting first destroys the old window and the view parented to it, so the previous run
    // ends before the new view reads the settings.
    window.reset();
    window = std::make_unique<QWidget>();
    view = new CZarnView(settings, window.get(), TestPageKinds);
    window->resize(view->sizeHint());
    // The initial update runs before the window is shown, as it does at program start.
    view->OnInitialUpdate();
    window->show();
    window->activateWindow();
    // Keyboard and mouse input needs an active window, so the run waits until the window is
    // active.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return *view;
}

void ViewFixture::ChooseCategory(const QString& name) {
    // FindStringExact gives no value for a missing name, and the test then fails with that name.
    const std::optional<int> index = Combo().FindStringExact(name);
    ASSERT_TRUE(index) << name.toStdString();
    // Drops the list down and picks the item with the keyboard.
    Combo().showPopup();
    QAbstractItemView& list = *Combo().view();
    list.setCurrentIndex(list.model()->index(*index, 0));
    // Return commits the highlighted item through the popup, the way a user's pick would.
    QTest::keyClick(&list, Qt::Key_Return);
}

void ViewFixture::ClickTab(int index) {
    // Clicks the centre of the tab on the tab bar instead of setting the index, so the view reacts
    // as it would to a mouse click.
    QTest::mouseClick(&TabBar(), Qt::LeftButton, {}, TabBar().tabRect(index).center());
}

void ViewFixture::Click(platform::ListBox& list, const QString& text) { test::ClickEntry(list, text); }

void ViewFixture::Type(const QString& keys) {
    // Focusing first makes the keystrokes land in the convert field.
    Page().FocusInput();
    QTest::keyClicks(&ConvertField(Page()), keys);
}

platform::ComboBox& ViewFixture::Combo() const {
    return *view->findChild<platform::ComboBox*>(QStringLiteral("IDC_CATEGORY"));
}

platform::TabControl& ViewFixture::Tabs() const {
    return *view->findChild<platform::TabControl*>(QStringLiteral("IDC_SUBTYPE_TAB"));
}

QTabBar& ViewFixture::TabBar() const { return *Tabs().findChild<QTabBar*>(); }

QStringList ViewFixture::TabCaptions() const {
    QStringList captions;
    for (int i = 0; i < Tabs().GetCount(); ++i) captions << Tabs().GetText(i);
    return captions;
}

QString ViewFixture::ComboText() const {
    const int selected = Combo().GetCurSel();
    // With no selection the result is an empty string.
    return selected < 0 ? QString() : Combo().GetText(selected);
}

CConvertPage& ViewFixture::Page() const {
    CConvertPage* page = view->GetCurrentPage();
    // EXPECT_NE is used because the ASSERT macros need a function that returns void.
    EXPECT_NE(page, nullptr);
    return *page;
}

CContextEdit& ViewFixture::ConvertField(const CConvertPage& page) {
    return *page.findChild<CContextEdit*>(QStringLiteral("IDC_CONVERT"));
}

CContextEdit& ViewFixture::ResultField(const CConvertPage& page) {
    return *page.findChild<CContextEdit*>(QStringLiteral("IDC_RESULT"));
}

platform::ListBox& ViewFixture::FromList(const CConvertPage& page) {
    return *page.findChild<platform::ListBox*>(QStringLiteral("IDC_FROM_LIST"));
}

platform::ListBox& ViewFixture::ToList(const CConvertPage& page) {
    return *page.findChild<platform::ListBox*>(QStringLiteral("IDC_TO_LIST"));
}

QString ViewFixture::Selected(const platform::ListBox& list) {
    const int selected = list.GetCurSel();
    return selected < 0 ? QString() : list.GetText(selected);
}

Conversion ViewFixture::OnScreen() const {
    const CConvertPage& page = Page();
    // The subtype is the caption of the selected tab.
    return {ComboText(), Tabs().GetText(Tabs().GetCurSel()), Selected(FromList(page)),
            Selected(ToList(page))};
}

QList<CConvertPage*> ViewFixture::Pages() const { return Tabs().findChildren<CConvertPage*>(); }

ViewFixture::ItemState ViewFixture::RememberItem() const {
    // A fresh action for each query means no state carries over from an earlier call.
    QAction item;
    item.setCheckable(true);
    view->OnUpdateRememberLastConversion(item);
    return {item.isEnabled(), item.isChecked()};
}

ViewFixture::ItemState ViewFixture::AdvanceItem(bool checkedBefore) const {
    QAction item;
    item.setCheckable(true);
    // Presetting the mark shows whether the handler keeps it or changes it.
    item.setChecked(checkedBefore);
    view->OnUpdateAdvance(item);
    return {item.isEnabled(), item.isChecked()};
}

ViewFixture::ItemState ViewFixture::SortItem() const {
    QAction item;
    item.setCheckable(true);
    view->OnUpdateSortAlphabetically(item);
    return {item.isEnabled(), item.isChecked()};
}

Conversion ViewFixture::Stored() const {
    // A separate reader on the same path reads what the view's store wrote.
    platform::SettingsStore reader(settings.FilePath());
    return RememberedConversion(reader).Load();
}

// Writes through the fixture's own store; tests call it before StartRun so that the next run reads
// it.
void ViewFixture::Store(const Conversion& conversion) { RememberedConversion(settings).Save(conversion); }

}  // namespace zarn::testing_support
