/*
 * Tests the view's commands: reverse, copy, the advanced-table toggle, alphabetical sorting and
 * find conversion. Each is checked against the current page's widgets and the menu state reported
 * by the view's OnUpdate handlers. ScriptedFinder gives OnFindConversion a fixed answer, or none,
 * without any user input.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

#include "view/view_fixture.h"

namespace zarn::testing_support {
namespace {

using ViewCommandsTest = ViewFixture;

TEST_F(ViewCommandsTest, CopyAndReverseActOnThePageUnderTheSelectedTab) {
    StartRun();
    view->GoToConversion("Light", "Illuminance", "phot", "lux");
    Type("2");
    // A phot is 10000 lux, so 2 phot gives 20000 lux, shown with seven decimals.
    ASSERT_EQ(ResultField(Page()).Text(), "20000.0000000");
    // Leaving the tab and coming back checks that the commands act on the page under the selected
    // tab.
    ClickTab(1);
    ClickTab(0);

    view->OnReverseConversion();
    EXPECT_EQ(Selected(FromList(Page())), "lux");
    EXPECT_EQ(Selected(ToList(Page())), "phot");
    // After the swap, 2 lux is 2 / 10000 = 0.0002 phot.
    EXPECT_EQ(ResultField(Page()).Text(), "0.0002000");

    view->OnCopyResult();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "0.0002000");
}

TEST_F(ViewCommandsTest, AdvanceIsEnabledOnlyWhereThePageHasAnAdvancedTable) {
    StartRun();
    ChooseCategory("Length");
    EXPECT_EQ(AdvanceItem().enabled, true);
    // Passing an already checked item shows that the handler clears the mark while the page shows
    // its basic table.
    EXPECT_EQ(AdvanceItem(true).checked, false);

    view->OnAdvance();
    EXPECT_TRUE(Page().IsAdvanced());
    // The advanced Length table has four units, against three in the basic table.
    EXPECT_EQ(FromList(Page()).GetCount(), 4);
    EXPECT_TRUE(AdvanceItem().checked);
    view->OnAdvance();
    EXPECT_FALSE(Page().IsAdvanced());

    // Without an advanced table the item is disabled and keeps its mark.
    ChooseCategory("Temperature");
    EXPECT_FALSE(AdvanceItem(true).enabled);
    EXPECT_TRUE(AdvanceItem(true).checked);
    EXPECT_FALSE(AdvanceItem(false).checked);
}

TEST_F(ViewCommandsTest, SortIsCheckedOnNewPagesAndTogglesThePagesOrder) {
    StartRun();
    ChooseCategory("Light");
    EXPECT_TRUE(SortItem().checked);
    // Switching sorting off puts the list in factor order instead of name order.
    view->OnSortAlphabetically();
    EXPECT_FALSE(SortItem().checked);
    EXPECT_EQ(FromList(Page()).GetText(0), "lux");  // by size: 1, 10.76, 10000

    // The other tab's page keeps its own order; a rebuilt category starts sorted.
    ClickTab(1);
    EXPECT_TRUE(SortItem().checked);
    ChooseCategory("Length");
    ChooseCategory("Light");
    EXPECT_TRUE(SortItem().checked);
    EXPECT_TRUE(SortItem().enabled);
}

TEST_F(ViewCommandsTest, PageStatesLastWhileTheCategoryStays) {
    StartRun();
    ChooseCategory("Length");
    view->OnAdvance();
    view->OnSortAlphabetically();
    // Choosing the category already shown does not rebuild its pages, so their advanced and sort
    // states remain.
    ChooseCategory("Length");  // the same category again
    EXPECT_TRUE(Page().IsAdvanced());
    EXPECT_FALSE(Page().IsSortAlphabetical());
}

// Returns the answer given at construction on every Find and ignores the parent widget.
class ScriptedFinder : public ConversionFinder {
public:
    explicit ScriptedFinder(std::optional<FoundConversion> answer) : m_answer(std::move(answer)) {}
    std::optional<FoundConversion> Find(QWidget*) override { return m_answer; }

private:
    std::optional<FoundConversion> m_answer;
};

TEST_F(ViewCommandsTest, FindConversionGoesToTheChosenUnitAsTheFromUnit) {
    StartRun();
    // With no finder set, there is nothing to run and the call changes nothing.
    EXPECT_FALSE(view->CanFindConversion());
    view->OnFindConversion();  // nothing to run
    EXPECT_EQ(ComboText(), "Acceleration");

    ChooseCategory("Length");
    Type("3");
    view->SetConversionFinder(
        std::make_unique<ScriptedFinder>(FoundConversion{"length", "Length", "furlong"}));
    EXPECT_TRUE(view->CanFindConversion());
    // The lowercase "length" still selects the combo item, but no page is built for it.
    view->OnFindConversion();
    // The list finds the category ignoring case; the pages are matched with case.
    EXPECT_EQ(ComboText(), "Length");
    EXPECT_EQ(view->GetCurrentPage(), nullptr);

    ChooseCategory("Length");
    Type("3");
    view->SetConversionFinder(
        std::make_unique<ScriptedFinder>(FoundConversion{"Length", "Length", "furlong"}));
    view->OnFindConversion();
    EXPECT_EQ(ConvertField(Page()).Text(), "3");
    EXPECT_TRUE(Page().IsAdvanced());
    EXPECT_EQ(Selected(FromList(Page())), "furlong");
    // The to list selects item 0, foot, which comes first by name in the sorted advanced list.
    EXPECT_EQ(ToList(Page()).GetCurSel(), 0);
    // 3 × 201.168 / 0.3048 = 3 × 660 = 1980 feet.
    EXPECT_EQ(ResultField(Page()).Text(), "1980.0000000");  // in feet, the first unit by name
    EXPECT_EQ(Page().findChild<QLabel*>("IDC_CONVERSION")->text(), "3 furlong = 1980 foot");

    view->SetConversionFinder(std::make_unique<ScriptedFinder>(std::nullopt));
    // A finder that returns no answer leaves the page as it was.
    view->OnFindConversion();
    EXPECT_EQ(Selected(FromList(Page())), "furlong");
}

TEST_F(ViewCommandsTest, AFoundCategoryTheListLacksLeavesItWithoutSelection) {
    StartRun();
    view->SetConversionFinder(std::make_unique<ScriptedFinder>(FoundConversion{"Weight", "", "kilogram"}));
    view->OnFindConversion();
    // Weight is not in the combo, so the selection is cleared to -1 and no page is shown.
    EXPECT_EQ(Combo().GetCurSel(), -1);
    EXPECT_EQ(view->GetCurrentPage(), nullptr);
}

}  // namespace
}  // namespace zarn::testing_support
