/*
 * Drives a ConvertPage through the PageFixture helpers to pin its visible behaviour. This covers
 * list contents and order, switching between basic and advanced mode, selecting units by name, the
 * live Result field, the conversion-in-words label, input panel requests on focus, and recording
 * user choices in view.saved. Each test builds its page either from a FixedPageKind with hand-made
 * tables, from the real temperature kind, or from a kind whose tables cannot be built.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>

#include "catalogue/category_map.h"
#include "catalogue/name_table.h"
#include "convert/convert_page.h"
#include "page_fixture.h"
#include "platform/input_panel.h"
#include "platform/wait_cursor.h"
#include "resources/convert_page_template.h"
#include "test_page_kind.h"

namespace zarn {
namespace {

using platform::InputPanelRequest;
using testing_support::FixedPageKind;
using testing_support::OutOfMemoryPageKind;
using testing_support::PageFixture;

// Basic units in the order the kind delivers them; the advanced table spells
// "foot" in lower case and adds units of its own.
std::unique_ptr<PageKind> LengthLikeKind() {
    // The first vector is the basic table and the second is the advanced one. The basic table is
    // in neither name nor size order, so both sorts are visible. "Foot" against "foot" lets tests
    // show that mode changes and selection by name ignore case while HasBasicUnit does not.
    return std::make_unique<FixedPageKind>(
        std::vector<UnitEntry>{
            {u"meter", 1}, {u"yard", 0.9144}, {u"Foot", 0.3048}, {u"inch", 0.0254}, {u"centimeter", 0.01}},
        std::vector<UnitEntry>{{u"mile", 1609.344},
                               {u"meter", 1},
                               {u"foot", 0.3048},
                               {u"inch", 0.0254},
                               {u"yard", 0.9144},
                               {u"angstrom", 1e-10}});
}

std::unique_ptr<PageKind> TemperatureKind() {
    // The real temperature kind, made with an empty NameTable; it has five basic units and no
    // advanced table.
    static NameTable noNames;
    return CreatePageKind(PageKindId::Temperature, noNames);
}

// Reads every entry of a list box in display order, for whole-list comparisons.
QStringList Entries(const platform::ListBox& list) {
    QStringList texts;
    for (int i = 0; i < list.GetCount(); ++i) texts.push_back(list.GetText(i));
    return texts;
}

class ConvertPageTest : public PageFixture {};

// The name sort ignores case, which puts "Foot" between "centimeter" and "inch". Both lists start
// on index 0, and the Result stays empty while the placeholder fills the input.
TEST_F(ConvertPageTest, StartsInBasicModeSortedByNameOnTheFirstUnitsWithThePlaceholder) {
    MakePage(LengthLikeKind());
    EXPECT_FALSE(page->IsAdvanced());
    EXPECT_TRUE(page->IsSortAlphabetical());
    EXPECT_TRUE(page->HasAdvancedUnits());
    const QStringList sorted = {"centimeter", "Foot", "inch", "meter", "yard"};
    EXPECT_EQ(Entries(FromList()), sorted);
    EXPECT_EQ(Entries(ToList()), sorted);
    EXPECT_EQ(FromList().GetCurSel(), 0);
    EXPECT_EQ(ToList().GetCurSel(), 0);
    EXPECT_EQ(Convert().Text(), "<...>");
    EXPECT_EQ(Result().Text(), "");
    EXPECT_TRUE(Result().IsReadOnly());
}

// Pins the page layout and colours: blue text for both labels and a white background for the
// read-only Result.
TEST_F(ConvertPageTest, LabelsStandBesideTheirControlsAndAreColoured) {
    MakePage(LengthLikeKind());
    auto* convertLabel = page->findChild<QLabel*>("IDC_CONVERT_LABEL");
    auto* resultLabel = page->findChild<QLabel*>("IDC_RESULT_LABEL");
    auto* conversion = page->findChild<QLabel*>("IDC_CONVERSION");
    // Top to bottom: Convert, Result, the conversion in words, From, To; each
    // label on the left, level with its control.
    const struct {
        QWidget* label;
        QWidget* control;
    } labelled[] = {{convertLabel, &Convert()}, {resultLabel, &Result()}};
    for (const auto& row : labelled) {
        EXPECT_LT(row.label->geometry().right(), row.control->x());
        EXPECT_TRUE(row.label->geometry().intersects(
            QRect(0, row.control->y(), page->width(), row.control->height())));
    }
    EXPECT_LT(Convert().geometry().bottom(), Result().y());
    EXPECT_LT(Result().geometry().bottom(), conversion->y());
    EXPECT_LT(conversion->geometry().bottom(), FromList().y());
    EXPECT_LT(FromList().geometry().bottom(), ToList().y());
    // The lists' labels are words, standing at the lists' tops.
    for (const platform::ListBox* list : {&FromList(), &ToList()}) {
        QLabel* label = nullptr;
        for (QLabel* candidate : page->findChildren<QLabel*>())
            if (candidate->buddy() == list) label = candidate;
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), list->accessibleName());
        EXPECT_EQ(label->y(), list->y());
        EXPECT_LT(label->geometry().right(), list->x());
    }

    EXPECT_EQ(convertLabel->palette().color(QPalette::WindowText), QColor(0, 0, 200));
    EXPECT_EQ(resultLabel->palette().color(QPalette::WindowText), QColor(0, 0, 200));
    EXPECT_EQ(Result().palette().color(QPalette::Base), QColor(Qt::white));
}

// Every edit recomputes from Celsius to Fahrenheit: 1 gives 1 * 9 / 5 + 32 = 33.8, and 100 gives
// 212. An empty field counts as 0, giving 32, and Undo brings back the earlier "100".
TEST_F(ConvertPageTest, TypingReplacesThePlaceholderAndUpdatesTheResultOnEveryChange) {
    MakePage(TemperatureKind());
    platform::ClearInputPanelRequests();
    page->FocusInput();
    EXPECT_EQ(Convert().GetSel().start, 0);
    // The placeholder "<...>" has five characters and is fully selected, so the first key typed
    // replaces it.
    EXPECT_EQ(Convert().GetSel().end, 5);  // the whole placeholder
    ASSERT_FALSE(platform::InputPanelRequests().empty());
    EXPECT_EQ(platform::InputPanelRequests().back().request, InputPanelRequest::Up);
    EXPECT_EQ(platform::InputPanelRequests().back().window, &Convert());

    Click(ToList(), "degree Fahrenheit");
    page->FocusInput();
    QTest::keyClick(&Convert(), Qt::Key_1);
    EXPECT_EQ(Convert().Text(), "1");
    EXPECT_EQ(Result().Text(), "33.8000000");
    QTest::keyClicks(&Convert(), "00");
    EXPECT_EQ(Result().Text(), "212.0000000");
    QTest::keyClick(&Convert(), Qt::Key_Return);  // the field takes line breaks
    EXPECT_EQ(Result().Text(), "<invalid number>");
    QTest::keyClick(&Convert(), Qt::Key_Backspace);
    EXPECT_EQ(Result().Text(), "212.0000000");
    Convert().SetSel(0, -1);
    QTest::keyClick(&Convert(), Qt::Key_Delete);
    EXPECT_EQ(Result().Text(), "32.0000000");  // the empty text is 0
    Convert().Undo();
    EXPECT_EQ(Convert().Text(), "100");
    EXPECT_EQ(Result().Text(), "212.0000000");
    QApplication::clipboard()->setText("-40");
    Convert().SetSel(0, -1);
    Convert().Paste();
    EXPECT_EQ(Result().Text(), "-40.0000000");
}

// Both lists sit on centimeter, so the fixed seven-decimal result of 1e98 has as many digits as
// the input. Appending a zero multiplies by ten and adds exactly one character, which shows the
// whole long input was read.
TEST_F(ConvertPageTest, JudgesTheWholeInputHoweverLong) {
    MakePage(LengthLikeKind());
    TypeNumber("1" + QString(98, '0'));
    const QString ninetyNineDigits = Result().Text();
    EXPECT_NE(ninetyNineDigits, "<invalid number>");
    QTest::keyClick(&Convert(), Qt::Key_X);  // the 100th character
    EXPECT_EQ(Result().Text(), "<invalid number>");
    QTest::keyClick(&Convert(), Qt::Key_Backspace);
    QTest::keyClick(&Convert(), Qt::Key_0);  // ten times the number
    EXPECT_NE(Result().Text(), "<invalid number>");
    EXPECT_EQ(Result().Text().size(), ninetyNineDigits.size() + 1);
}

// Blanks alone count as an invalid number, but a field emptied completely counts as 0.
TEST_F(ConvertPageTest, BlanksAloneAreNoNumberButAnEmptyFieldIsZero) {
    MakePage(LengthLikeKind());
    TypeNumber("   ");
    EXPECT_EQ(Result().Text(), "<invalid number>");
    Convert().SetSel(0, -1);
    QTest::keyClick(&Convert(), Qt::Key_Delete);
    EXPECT_EQ(Result().Text(), "0.0000000");
}

// Each saved record still holds the old Result, "100.0000000", which shows the save comes before
// the recompute. End selects kelvin, the last name: 100 K is 100 * 9 / 5 - 459.67 = -279.67 F.
TEST_F(ConvertPageTest, AUsersUnitChoiceIsSavedBeforeTheResultIsRecomputed) {
    MakePage(TemperatureKind());
    TypeNumber("100");
    ASSERT_EQ(Result().Text(), "100.0000000");

    Click(ToList(), "degree Fahrenheit");
    ASSERT_EQ(view.saved.size(), 1u);
    EXPECT_EQ(view.saved[0].from, "degree Celsius");
    EXPECT_EQ(view.saved[0].to, "degree Fahrenheit");
    EXPECT_EQ(view.saved[0].result, "100.0000000");
    EXPECT_EQ(Result().Text(), "212.0000000");

    FromList().setFocus();
    QTest::keyClick(&FromList(), Qt::Key_End);
    ASSERT_EQ(view.saved.size(), 2u);
    EXPECT_EQ(view.saved[1].from, "kelvin");
    EXPECT_EQ(Result().Text(), "-279.6700000");

    // Changes made by the program are not saved.
    page->SelectFromUnit("degree Celsius");
    // The name is matched ignoring case, so "KELVIN" selects "kelvin".
    page->SelectToUnit("KELVIN");
    page->ReverseConversion();
    page->SetSortAlphabetical(false);
    EXPECT_EQ(view.saved.size(), 2u);
}

// Two yards are 72 inches. Switching to advanced shows one wait cursor per list and keeps both
// units by name. In advanced mode 2 feet are 0.6096 / 1609.344 = 0.0003788 mile. Back in basic
// mode, "foot" finds "Foot" and "mile" falls back to centimeter, so the Result becomes 60.96.
TEST_F(ConvertPageTest, AdvancedAndBackKeepEachListsUnitByNameOrFallBackToTheFirst) {
    MakePage(LengthLikeKind());
    Click(FromList(), "yard");
    Click(ToList(), "inch");
    TypeNumber("2");
    ASSERT_EQ(Result().Text(), "72.0000000");
    view.saved.clear();

    const int waitCursorsBefore = platform::WaitCursor::TimesShown();
    page->SetAdvanced(true);
    EXPECT_TRUE(page->IsAdvanced());
    EXPECT_EQ(platform::WaitCursor::TimesShown(), waitCursorsBefore + 2);  // one per list
    EXPECT_EQ(Entries(FromList()), (QStringList{"angstrom", "foot", "inch", "meter", "mile", "yard"}));
    EXPECT_EQ(page->GetFromUnitText(), "yard");
    EXPECT_EQ(page->GetToUnitText(), "inch");
    EXPECT_EQ(Result().Text(), "72.0000000");
    EXPECT_TRUE(view.saved.empty());

    Click(FromList(), "foot");
    Click(ToList(), "mile");
    EXPECT_EQ(Result().Text(), "0.0003788");
    view.saved.clear();

    page->SetAdvanced(false);
    EXPECT_FALSE(page->IsAdvanced());
    EXPECT_EQ(platform::WaitCursor::TimesShown(), waitCursorsBefore + 2);  // basic lists are short
    EXPECT_EQ(page->GetFromUnitText(), "Foot");                            // found again ignoring case
    EXPECT_EQ(page->GetToUnitText(), "centimeter");  // "mile" is no basic unit: the first entry
    EXPECT_EQ(Result().Text(), "60.9600000");        // recomputed for the units now selected
    EXPECT_TRUE(view.saved.empty());
}

// Sorting by size orders the basic units by factor, from centimeter (0.01) to meter (1). That puts
// yard at index 3 and inch at index 1, and the Result is unchanged.
TEST_F(ConvertPageTest, SortingBySizeAndBackKeepsTheSelectedUnits) {
    MakePage(LengthLikeKind());
    Click(FromList(), "yard");
    Click(ToList(), "inch");
    TypeNumber("1");
    ASSERT_EQ(Result().Text(), "36.0000000");

    page->SetSortAlphabetical(false);
    EXPECT_FALSE(page->IsSortAlphabetical());
    EXPECT_EQ(Entries(ToList()), (QStringList{"centimeter", "inch", "Foot", "yard", "meter"}));
    EXPECT_EQ(FromList().GetCurSel(), 3);
    EXPECT_EQ(ToList().GetCurSel(), 1);
    EXPECT_EQ(Result().Text(), "36.0000000");

    page->SetAdvanced(true);  // the advanced table was sorted by size as well
    EXPECT_EQ(Entries(FromList()), (QStringList{"angstrom", "inch", "foot", "yard", "meter", "mile"}));

    page->SetSortAlphabetical(true);
    EXPECT_EQ(Entries(FromList()), (QStringList{"angstrom", "foot", "inch", "meter", "mile", "yard"}));
    EXPECT_EQ(page->GetFromUnitText(), "yard");
    EXPECT_EQ(page->GetToUnitText(), "inch");
    EXPECT_EQ(Result().Text(), "36.0000000");
}

// The renamed entry survives only if neither call refills the list, since a refill would restore
// "Foot". That shows calls which keep the current mode and order do nothing.
TEST_F(ConvertPageTest, AnUnchangedModeOrOrderLeavesTheListsAlone) {
    MakePage(LengthLikeKind());
    Click(FromList(), "inch");
    FromList().item(0)->setText("marker");  // a refill would bring back "Foot"
    page->SetAdvanced(false);
    page->SetSortAlphabetical(true);
    EXPECT_EQ(FromList().GetText(0), "marker");
    EXPECT_EQ(page->GetFromUnitText(), "inch");
}

// With no advanced table, advanced mode keeps the five basic units; 0 C is 491.67 Rankine.
TEST_F(ConvertPageTest, AdvancedModeOnAPageWithoutAdvancedUnitsKeepsTheBasicTable) {
    MakePage(TemperatureKind());
    EXPECT_FALSE(page->HasAdvancedUnits());
    page->SetAdvanced(true);
    EXPECT_TRUE(page->IsAdvanced());
    EXPECT_EQ(FromList().GetCount(), 5);
    page->SelectToUnit("degree Rankine");
    TypeNumber("0");
    EXPECT_EQ(Result().Text(), "491.6700000");
}

TEST_F(ConvertPageTest, ReverseSwapsTheUnitsKeepsTheInputAndRecomputes) {
    MakePage(TemperatureKind());
    Click(FromList(), "degree Fahrenheit");
    TypeNumber("98.6");
    ASSERT_EQ(Result().Text(), "37.0000000");
    view.saved.clear();

    page->ReverseConversion();
    EXPECT_EQ(page->GetFromUnitText(), "degree Celsius");
    EXPECT_EQ(page->GetToUnitText(), "degree Fahrenheit");
    EXPECT_EQ(Convert().Text(), "98.6");
    EXPECT_EQ(Result().Text(), "209.4800000");
    EXPECT_TRUE(view.saved.empty());
}

// The label is empty whenever the Result shows the placeholder or an invalid number. Otherwise it
// holds the typed text trimmed of blanks, with the value written to ten significant digits.
TEST_F(ConvertPageTest, TheConversionInWordsFollowsEveryChangeOfTheResult) {
    MakePage(TemperatureKind());
    auto* line = page->findChild<QLabel*>("IDC_CONVERSION");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->accessibleName(), "Conversion");
    EXPECT_TRUE(line->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_EQ(line->text(), "");  // the placeholder

    Click(ToList(), "degree Fahrenheit");
    TypeNumber(" 100");
    EXPECT_EQ(Result().Text(), "212.0000000");
    EXPECT_EQ(line->text(), "100 degree Celsius = 212 degree Fahrenheit");
    Click(ToList(), "kelvin");
    EXPECT_EQ(line->text(), "100 degree Celsius = 373.15 kelvin");
    page->ReverseConversion();
    EXPECT_EQ(line->text(), "100 kelvin = -173.15 degree Celsius");
    // Goto and the remembered conversion select units by name.
    page->SelectFromUnit("degree fahrenheit");
    // 100 F is (100 - 32) * 5 / 9 = 37.777..., written to ten significant digits.
    EXPECT_EQ(line->text(), "100 degree Fahrenheit = 37.77777778 degree Celsius");
    TypeNumber("1x");
    EXPECT_EQ(Result().Text(), "<invalid number>");
    EXPECT_EQ(line->text(), "");
    Convert().SetText("-40");
    EXPECT_EQ(line->text(), "-40 degree Fahrenheit = -40 degree Celsius");
    Convert().SetText("");
    EXPECT_EQ(line->text(), "");

    // A 400-character number is judged and shown whole.
    const QString longNumber = "1." + QString(398, '0');
    Convert().SetText("");
    TypeNumber(longNumber);
    EXPECT_EQ(line->text(), longNumber + " degree Fahrenheit = -17.22222222 degree Celsius");
    // One too large for a double has no finite result: no line, as the Result says.
    Convert().SetText("");
    // Four hundred ones exceed the largest double, so both the Result and the line treat the input
    // as invalid.
    TypeNumber(QString(400, '1'));
    EXPECT_EQ(Result().Text(), "<invalid number>");
    EXPECT_EQ(line->text(), "");
}

// HasBasicUnit needs the exact spelling, while selecting by name ignores case but needs the whole
// name; a failed match selects the first entry.
TEST_F(ConvertPageTest, BasicUnitsAreMatchedWithCaseWhileSelectionIgnoresIt) {
    MakePage(LengthLikeKind());
    EXPECT_TRUE(page->HasBasicUnit("Foot"));
    EXPECT_FALSE(page->HasBasicUnit("foot"));
    EXPECT_FALSE(page->HasBasicUnit("mile"));  // advanced only
    EXPECT_FALSE(page->HasBasicUnit(""));

    page->SelectFromUnit("FOOT");
    EXPECT_EQ(page->GetFromUnitText(), "Foot");
    page->SelectToUnit("yard");
    page->SelectToUnit("mile");  // no such entry: the first one
    EXPECT_EQ(page->GetToUnitText(), "centimeter");
    page->SelectToUnit("yard");
    page->SelectToUnit("yar");  // a prefix is no match
    EXPECT_EQ(page->GetToUnitText(), "centimeter");
}

// Selecting by name while the placeholder is in the input leaves the Result empty; once a number
// is typed, it recomputes.
TEST_F(ConvertPageTest, SelectingByNameRecomputesButLeavesThePlaceholderAlone) {
    MakePage(LengthLikeKind());
    page->SelectFromUnit("yard");
    EXPECT_EQ(Result().Text(), "");
    TypeNumber("1");
    page->SelectToUnit("inch");
    EXPECT_EQ(Result().Text(), "36.0000000");
}

// The copy takes the whole Result, whatever part is selected, and then collapses the selection.
TEST_F(ConvertPageTest, CopyResultCopiesTheWholeResultAndLeavesNoSelection) {
    MakePage(LengthLikeKind());
    TypeNumber("abc");
    ASSERT_EQ(Result().Text(), "<invalid number>");
    Result().SetSel(1, 3);
    page->CopyResult();
    EXPECT_EQ(QApplication::clipboard()->text(), "<invalid number>");
    EXPECT_EQ(Result().GetSel().start, Result().GetSel().end);
}

// Focusing the To list forces the input panel down, and focusing the From list or the Result makes
// no request. Clicking the To list and then focusing the input gives exactly ForcedDown followed
// by Up.
TEST_F(ConvertPageTest, TheInputPanelGoesUpForTheInputAndIsForcedDownForTheToList) {
    MakePage(LengthLikeKind());
    ToList().setFocus();
    ASSERT_FALSE(platform::InputPanelRequests().empty());
    EXPECT_EQ(platform::InputPanelRequests().back().request, InputPanelRequest::ForcedDown);
    EXPECT_EQ(platform::InputPanelRequests().back().window, &ToList());

    platform::ClearInputPanelRequests();
    FromList().setFocus();  // the From list leaves the panel as it is
    Result().setFocus();
    EXPECT_TRUE(platform::InputPanelRequests().empty());

    Click(ToList(), "inch");
    page->FocusInput();
    ASSERT_EQ(platform::InputPanelRequests().size(), 2u);
    EXPECT_EQ(platform::InputPanelRequests()[0].request, InputPanelRequest::ForcedDown);
    EXPECT_EQ(platform::InputPanelRequests()[1].request, InputPanelRequest::Up);
}

TEST_F(ConvertPageTest, TheResultFieldSelectsItsTextOnFocus) {
    MakePage(LengthLikeKind());
    TypeNumber("3");
    Result().setFocus();
    EXPECT_EQ(Result().GetSel().start, 0);
    EXPECT_EQ(Result().GetSel().end, Result().TextLength());
}

// When the tables cannot be built, the lists stay empty, and every later call leaves the page
// empty without a result.
TEST_F(ConvertPageTest, APageWhoseTablesCannotBeBuiltStaysEmptyAndConvertsNothing) {
    MakePage(std::make_unique<OutOfMemoryPageKind>());
    EXPECT_EQ(FromList().GetCount(), 0);
    EXPECT_FALSE(page->HasAdvancedUnits());
    TypeNumber("5");
    EXPECT_EQ(Result().Text(), "");
    page->SelectFromUnit("meter");
    page->SetAdvanced(true);
    page->SetSortAlphabetical(false);
    page->ReverseConversion();
    page->CopyResult();
    EXPECT_EQ(page->GetFromUnitText(), "");
    EXPECT_FALSE(page->HasBasicUnit(""));
}

// With no view attached, user choices still convert but nothing reaches view.saved.
TEST_F(ConvertPageTest, APageWithoutAViewRecordsNothing) {
    MakePage(LengthLikeKind(), nullptr);
    TypeNumber("1");
    Click(FromList(), "yard");
    Click(ToList(), "inch");
    EXPECT_EQ(Result().Text(), "36.0000000");
    EXPECT_TRUE(view.saved.empty());
}

}  // namespace
}  // namespace zarn
