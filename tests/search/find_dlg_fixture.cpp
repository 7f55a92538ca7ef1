/*
 * Drives a non-modal CFindDlg over a temporary index folder. SetUp sends stop messages into
 * `messages` and clears the recorded input panel requests. WriteIndex fills the folder's index
 * with kRecords, and Show builds the dialog and waits until its window is active. The widget
 * accessors look children up by object name and dereference the result, so they need Show to have
 * run first.
 */
#include "search/find_dlg_fixture.h"

#include <QTest>

#include "platform/input_panel.h"

namespace zarn::testing_support {

namespace {

// One index row's three texts, turned into file bytes by test::RecordBytes.
struct Record {
    std::u16string_view category, subtype, unit;
};

// The rows are out of category order so that tests can see the sorting. The dialog lists an empty
// subtype as the category, so tests expect rows such as "Length|Length|...".
constexpr Record kRecords[] = {
    {u"Length", u"", u"foot [Canada]"},
    {u"Light", u"Luminance", u"Footlambert"},
    {u"Length", u"", u"arpent [Canada]"},
    {u"Flow Rate", u"Mass", u"kilogram/second"},
    {u"Length", u"", u"football field [Canada]"},
    {u"Acceleration", u"", u"foot/second\u00B2"},
    {u"Mass", u"", u"kilogram"},
};

}  // namespace

void FindDlgFixture::SetUp() {
    // The lambda captures this; TearDown replaces it with an empty presenter, so no later message
    // reaches a destroyed fixture.
    platform::SetMessagePresenter(
        [this](QWidget*, const platform::StopMessage& message) { messages.push_back(message); });
    platform::ClearInputPanelRequests();
}

void FindDlgFixture::TearDown() {
    dialog.reset();
    platform::SetMessagePresenter({});
}

void FindDlgFixture::WriteIndex() const {
    std::string bytes;
    for (const Record& record : kRecords)
        bytes += test::RecordBytes(record.category, record.subtype, record.unit);
    test::WriteFile(folder.Index(), bytes);
}

CFindDlg& FindDlgFixture::Show() {
    dialog = std::make_unique<CFindDlg>(nullptr, folder.Path());
    dialog->show();
    dialog->activateWindow();
    // EXPECT rather than ASSERT, so the reference is still returned; focus checks in the tests
    // depend on the window being active.
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    return *dialog;
}

QLineEdit& FindDlgFixture::Edit() const { return *dialog->findChild<QLineEdit*>("IDC_FIND_EDIT"); }
QPushButton& FindDlgFixture::FindButton() const { return *dialog->findChild<QPushButton*>("IDC_FIND"); }
QPushButton& FindDlgFixture::GotoButton() const { return *dialog->findChild<QPushButton*>("IDC_GOTO"); }
platform::ListView& FindDlgFixture::List() const {
    return *dialog->findChild<platform::ListView*>("IDC_RESULT_LIST");
}

void FindDlgFixture::Search(const QString& text) {
    Edit().setText(text);
    QTest::mouseClick(&FindButton(), Qt::LeftButton);
}

void FindDlgFixture::ClickRow(int row, Qt::KeyboardModifiers modifiers) {
    platform::ListView& list = List();
    // Clicks the centre of the row's rectangle in viewport coordinates, so `row` must name a
    // listed row.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers,
                      list.visualItemRect(list.topLevelItem(row)).center());
}

void FindDlgFixture::ClickBelowTheRows() {
    platform::ListView& list = List();
    // Ten pixels in and two above the viewport's bottom edge. This lands below the last row as
    // long as the few rows listed do not fill the viewport.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(10, list.viewport()->height() - 2));
}

QStringList FindDlgFixture::Rows() const {
    QStringList rows;
    const platform::ListView& list = List();
    for (int row = 0; row < list.GetCount(); ++row)
        rows << QStringList{list.GetText(row, 0), list.GetText(row, 1), list.GetText(row, 2)}.join('|');
    return rows;
}

}  // namespace zarn::testing_support
