#include <QPointer>
#include <QTabBar>
#include <QTest>

#include "platform/input_panel.h"
#include "platform/wait_cursor.h"
#include "view/view_fixture.h"

namespace zarn::testing_support {
namespace {

using NavigationTest = ViewFixture;

TEST_F(NavigationTest, FirstStartWithNothingRememberedShowsTheFirstCategoryAndWritesNothing) {
    StartRun();
    EXPECT_EQ(ComboText(), "Acceleration");
    EXPECT_EQ(TabCaptions(), QStringList{"Acceleration"});
    EXPECT_EQ(FromList(Page()).GetCurSel(), 0);
    EXPECT_EQ(ToList(Page()).GetCurSel(), 0);
    EXPECT_EQ(ConvertField(Page()).Text(), "<...>");
    EXPECT_FALSE(RememberItem().checked);
    EXPECT_EQ(Stored(), Conversion{});
    EXPECT_TRUE(ConvertField(Page()).hasFocus());
}

TEST_F(NavigationTest, TheCategoryListIsSortedIgnoringCase) {
    StartRun();
    QStringList items;
    for (int i = 0; i < Combo().GetCount(); ++i) items << Combo().GetText(i);
    EXPECT_EQ(items, (QStringList{"Acceleration", "Angeles",     "Area",      "Astronomical", "Computer",
                                  "Density",      "Energy",      "Flow Rate", "Force",        "Frequency",
                                  "Length",       "Light",       "Mass",      "Power",        "Pressure",
                                  "Speed",        "Temperature", "Torque",    "Viscosity",    "Volume"}));
}

TEST_F(NavigationTest, ChoosingACategoryBuildsOnePagePerTabAndShowsTheFirst) {
    struct Case {
        QString category;
        QStringList tabs;
    };
    const Case cases[] = {
        {"Flow Rate", {"Mass", "Mole", "Volume"}},
        {"Light", {"Illuminance", "Luminance"}},
        {"Viscosity", {"Dynamic", "Kinematic"}},
        {"Angeles", {"Angles"}},
    };
    StartRun();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category.toStdString());
        const int shownBefore = platform::WaitCursor::TimesShown();
        ChooseCategory(c.category);
        EXPECT_EQ(ComboText(), c.category);
        EXPECT_EQ(TabCaptions(), c.tabs);
        EXPECT_EQ(Tabs().GetCurSel(), 0);
        EXPECT_GT(platform::WaitCursor::TimesShown(), shownBefore);
        const QList<CConvertPage*> pages = Pages();
        ASSERT_EQ(pages.size(), c.tabs.size());
        for (CConvertPage* page : pages) {
            const bool current = page == view->GetCurrentPage();
            EXPECT_EQ(page->isVisible(), current);
            EXPECT_EQ(page->isEnabled(), current);
            // Pages lie under the row of tabs, inside the tab control.
            EXPECT_GE(page->y(), Tabs().DisplayArea().top());
            EXPECT_TRUE(Tabs().rect().contains(page->geometry()));
        }
    }
}

TEST_F(NavigationTest, ClickingATabShowsItsPageAndSavesItOnlyWhileTheOptionIsOn) {
    StartRun();
    ChooseCategory("Flow Rate");
    ASSERT_FALSE(RememberItem().checked);

    ClickTab(2);
    EXPECT_EQ(Tabs().GetCurSel(), 2);
    EXPECT_EQ(Page().objectName(), "page2");
    EXPECT_TRUE(Page().isVisible());
    EXPECT_TRUE(ConvertField(Page()).hasFocus());
    EXPECT_EQ(Stored(), Conversion{});

    view->OnRememberLastConversion();
    ClickTab(1);
    EXPECT_EQ(Stored(), OnScreen());
    EXPECT_EQ(Stored().subtype, "Mole");
}

TEST_F(NavigationTest, TheSubtypeMatchesIgnoringCaseAndAnUnknownOneGivesTheFirstTab) {
    StartRun();
    view->GoToConversion("Light", "LUMINANCE", "", "");
    EXPECT_EQ(Tabs().GetCurSel(), 1);
    EXPECT_EQ(Page().objectName(), "page1");
    view->GoToConversion("Light", "Luminosity", "", "");
    EXPECT_EQ(Tabs().GetCurSel(), 0);
    EXPECT_EQ(Page().objectName(), "page0");
}

TEST_F(NavigationTest, UnitNamesAreSelectedIgnoringCaseWithTheFirstEntryForUnknownOnes) {
    StartRun();
    view->GoToConversion("Light", "Illuminance", "PHOT", "candle");
    EXPECT_EQ(Selected(FromList(Page())), "phot");
    EXPECT_EQ(ToList(Page()).GetCurSel(), 0);
}

TEST_F(NavigationTest, GoingToTheCategoryShownKeepsItsPagesAndRecomputesForTheNewUnits) {
    StartRun();
    view->GoToConversion("Light", "", "", "");
    const QPointer<CConvertPage> illuminance = &Page();
    Type("5");
    view->GoToConversion("Light", "Luminance", "", "");
    view->GoToConversion("Light", "Illuminance", "phot", "lux");

    ASSERT_TRUE(illuminance);
    EXPECT_EQ(&Page(), illuminance.data());
    EXPECT_EQ(Pages().size(), 2);
    EXPECT_EQ(ConvertField(Page()).Text(), "5");
    EXPECT_EQ(ResultField(Page()).Text(), "50000.0000000");
}

TEST_F(NavigationTest, AnotherCategoryReplacesThePages) {
    StartRun();
    view->GoToConversion("Light", "", "", "");
    const QPointer<CConvertPage> before = &Page();
    ChooseCategory("Temperature");
    EXPECT_TRUE(before.isNull());
    EXPECT_EQ(Pages().size(), 1);
}

TEST_F(NavigationTest, AFromUnitOnlyTheAdvancedTableHoldsSwitchesToTheAdvancedList) {
    StartRun();
    view->GoToConversion("Length", "", "furlong", "inch");
    EXPECT_TRUE(Page().IsAdvanced());
    EXPECT_EQ(Selected(FromList(Page())), "furlong");
    EXPECT_EQ(Selected(ToList(Page())), "inch");
    EXPECT_EQ(FromList(Page()).GetCount(), 4);
    EXPECT_TRUE(AdvanceItem().checked);

    // A basic From unit does not switch back.
    view->GoToConversion("Length", "", "meter", "");
    EXPECT_TRUE(Page().IsAdvanced());
}

TEST_F(NavigationTest, AnAdvancedToUnitWithABasicFromUnitKeepsTheBasicList) {
    StartRun();
    view->GoToConversion("Length", "", "foot", "furlong");
    EXPECT_FALSE(Page().IsAdvanced());
    EXPECT_EQ(Selected(FromList(Page())), "foot");
    EXPECT_EQ(ToList(Page()).GetCurSel(), 0);
}

TEST_F(NavigationTest, ABasicUnitIsMatchedWithCaseBeforeTheListMatchesWithout) {
    StartRun();
    // "Foot" is no basic unit by exact name, so the page turns advanced,
    // where the list still finds "foot".
    view->GoToConversion("Length", "", "Foot", "");
    EXPECT_TRUE(Page().IsAdvanced());
    EXPECT_EQ(Selected(FromList(Page())), "foot");
}

TEST_F(NavigationTest, ACategoryThatMatchesNoRowLeavesNoPageUntilTheUserChoosesOne) {
    StartRun();
    view->OnRememberLastConversion();  // on: saves the screen
    ASSERT_TRUE(RememberItem().checked);
    const Conversion onScreen = Stored();

    view->GoToConversion("light", "Luminance", "", "");
    EXPECT_EQ(view->GetCurrentPage(), nullptr);
    EXPECT_TRUE(Pages().isEmpty());
    EXPECT_EQ(Tabs().GetCount(), 0);
    EXPECT_TRUE(Tabs().isVisible());

    // Nothing to act on and nothing to remember.
    view->SaveLastConversion();
    view->OnCopyResult();
    view->OnReverseConversion();
    view->OnAdvance();
    view->OnSortAlphabetically();
    EXPECT_EQ(Stored(), onScreen);
    const ItemState advance = AdvanceItem(true);
    EXPECT_FALSE(advance.enabled);
    EXPECT_FALSE(advance.checked);
    EXPECT_FALSE(SortItem().checked);

    ChooseCategory("Acceleration");
    EXPECT_EQ(TabCaptions(), QStringList{"Acceleration"});
    EXPECT_EQ(Stored(), OnScreen());
}

TEST_F(NavigationTest, ProgrammaticChangesRaiseNoNotification) {
    StartRun();
    ChooseCategory("Flow Rate");
    // With the option off, only the user's tab and unit choices save; the view's
    // own selections must not look like them.
    view->GoToConversion("Flow Rate", "Volume", "", "");
    view->GoToConversion("Viscosity", "Kinematic", "", "");
    EXPECT_EQ(Stored(), Conversion{});
}

TEST_F(NavigationTest, TheCategoryListAsksForTheInputPanelWhenFocused) {
    StartRun();
    platform::ClearInputPanelRequests();
    Combo().setFocus(Qt::TabFocusReason);
    const auto requests = platform::InputPanelRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].request, platform::InputPanelRequest::Up);
    EXPECT_EQ(requests[0].window, &Combo());
}

TEST_F(NavigationTest, TwoRulesFrameTheCategoryRow) {
    StartRun();
    const QImage image = view->grab().toImage();
    const int below = Tabs().y() - 1;
    EXPECT_LT(Combo().geometry().bottom(), below);
    for (int x : {0, Tabs().width() / 2, Tabs().width()}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(image.pixelColor(x, below), QColor(Qt::black));
    }
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_NE(image.pixelColor(0, below - 2), QColor(Qt::black));
}

TEST_F(NavigationTest, ResizingGivesTheExtraSpaceToTheListAndThePages) {
    StartRun();
    ChooseCategory("Flow Rate");
    const QRect combo = Combo().geometry();
    const QRect tabs = Tabs().geometry();
    view->resize(view->width() + 150, view->height() + 90);
    EXPECT_EQ(Combo().width(), combo.width() + 150);
    EXPECT_EQ(Tabs().size(), tabs.size() + QSize(150, 90));
    // Every page of the category fills the area under the tabs, shown or not.
    for (const CConvertPage* page : Pages()) EXPECT_EQ(page->geometry(), Tabs().PageArea());
}

}  // namespace
}  // namespace zarn::testing_support
