/*
 * Tests how the view keeps the user's last conversion in the settings file while the remember
 * option is on. Switching the option on writes what is shown, every later move rewrites it, and
 * switching it off clears it and stops any further writes. Each test drives the view through the
 * fixture's user actions and reads the file back with Stored(). StartRun builds a new view over
 * the same settings file, so what one run stored is what the next run restores. Table-driven cases
 * check how stored texts are matched to the combo and tabs, and that unusable settings fall back
 * to the first category.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "view/view_fixture.h"

namespace zarn::testing_support {
namespace {

using RememberedConversionTest = ViewFixture;

TEST_F(RememberedConversionTest, TheOptionWritesTheScreenWhenSwitchedOnAndDeletesWhenSwitchedOff) {
    StartRun();
    view->GoToConversion("Light", "Luminance", "stilb", "nit");
    // The first call switches the option on and writes the screen at once, before the user makes
    // any further move.
    view->OnRememberLastConversion();
    EXPECT_TRUE(RememberItem().checked);
    EXPECT_TRUE(RememberItem().enabled);
    // The combo box was not touched, so the category comes from the pages shown.
    EXPECT_EQ(Stored(), (Conversion{"Light", "Luminance", "stilb", "nit"}));

    view->OnRememberLastConversion();
    EXPECT_FALSE(RememberItem().checked);
    // Stored() gives an empty Conversion here, so switching off clears the entry instead of
    // leaving the last one behind.
    EXPECT_EQ(Stored(), Conversion{});
}

TEST_F(RememberedConversionTest, WithTheOptionOnEveryMoveIsWrittenAsShown) {
    StartRun();
    view->OnRememberLastConversion();

    ChooseCategory("Flow Rate");
    EXPECT_EQ(Stored(), OnScreen());
    // Flow Rate's first tab is Mass, so the stored subtype is the tab selected when the category
    // is built.
    EXPECT_EQ(Stored().subtype, "Mass");

    ChooseCategory("Light");
    // Light opens on Illuminance with foot-candle, first by name, as the from unit, and clicking
    // phot in the to list rewrites all four fields.
    Click(ToList(Page()), "phot");
    EXPECT_EQ(Stored(), (Conversion{"Light", "Illuminance", "foot-candle", "phot"}));

    // Reversing is remembered as a choice of units in the lists is.
    view->OnReverseConversion();
    EXPECT_EQ(Selected(FromList(Page())), "phot");
    EXPECT_EQ(Stored(), (Conversion{"Light", "Illuminance", "phot", "foot-candle"}));
    // The new run reads the reversed units back, so the swap survives the restart.
    StartRun();
    EXPECT_EQ(OnScreen(), (Conversion{"Light", "Illuminance", "phot", "foot-candle"}));
}

TEST_F(RememberedConversionTest, TheOptionSwitchedOffStaysOffWhateverTheUserDoesNext) {
    StartRun();
    view->OnRememberLastConversion();
    ChooseCategory("Light");
    view->OnRememberLastConversion();
    // None of the user's moves may write the conversion back, or the next
    // start would find the option on again.
    ChooseCategory("Viscosity");
    ClickTab(1);
    Click(ToList(Page()), ToList(Page()).GetText(1));
    view->OnReverseConversion();
    EXPECT_EQ(Stored(), Conversion{});

    // With nothing stored, the restarted view falls back to the first category, Acceleration, its
    // only tab and the first from unit, with the option off.
    StartRun();
    EXPECT_EQ(ComboText(), "Acceleration");
    EXPECT_EQ(TabCaptions(), QStringList{"Acceleration"});
    EXPECT_EQ(FromList(Page()).GetCurSel(), 0);
    EXPECT_FALSE(RememberItem().checked);
}

TEST_F(RememberedConversionTest, WithTheOptionOnTheLastMovesAreRestoredAtTheNextStart) {
    StartRun();
    view->OnRememberLastConversion();
    ChooseCategory("Light");
    ClickTab(1);
    // Tab 1 is Luminance; stilb is picked in the from list while nit stays the to unit.
    Click(FromList(Page()), "stilb");
    StartRun();
    EXPECT_EQ(OnScreen(), (Conversion{"Light", "Luminance", "stilb", "nit"}));
    EXPECT_TRUE(RememberItem().checked);
}

TEST_F(RememberedConversionTest, AnAdvancedUnitChosenByTheUserIsRestoredOnTheAdvancedList) {
    StartRun();
    view->OnRememberLastConversion();
    ChooseCategory("Length");
    view->OnAdvance();
    Click(FromList(Page()), "furlong");
    // furlong is only in the advanced table; the to unit stays foot.
    EXPECT_EQ(Stored(), (Conversion{"Length", "Length", "furlong", "foot"}));

    StartRun();
    // The restart must switch the page to its advanced table before selecting, since furlong is
    // absent from the basic table.
    EXPECT_TRUE(Page().IsAdvanced());
    EXPECT_EQ(Selected(FromList(Page())), "furlong");
    EXPECT_TRUE(AdvanceItem().checked);
}

TEST_F(RememberedConversionTest, RememberedTextsAreMatchedAsTheListsAndTabsMatchThem) {
    struct Case {
        const char* name;
        Conversion stored;
        QString combo;
        QStringList tabs;
        int tab;
    };
    // Subtypes match ignoring case, and an unknown one falls back to tab 0. Categories are found
    // by the combo's prefix search ignoring case, but a page is built only for an exact name, so a
    // tab of -1 means no page at all.
    const Case cases[] = {
        {"the angles category and its tab", {"Angeles", "Angles", "", ""}, "Angeles", {"Angles"}, 0},
        {"a subtype in other case", {"Light", "luminance", "", ""}, "Light", {"Illuminance", "Luminance"}, 1},
        {"an unknown subtype", {"Flow Rate", "Weight", "", ""}, "Flow Rate", {"Mass", "Mole", "Volume"}, 0},
        // The list's prefix search starts at item 1, so "A" finds "Angeles",
        // but no category is called "A": the view shows no page.
        {"a prefix of category names", {"A", "", "", ""}, "Angeles", {}, -1},
        {"a category in other case", {"flow rate", "", "", ""}, "Flow Rate", {}, -1},
        {"a category no item starts with", {"Weight", "", "", ""}, "", {}, -1},
        {"an over-long category", {QString(5000, 'x'), "", "", ""}, "", {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.stored);
        StartRun();
        EXPECT_EQ(ComboText(), c.combo);
        EXPECT_EQ(TabCaptions(), c.tabs);
        EXPECT_EQ(Tabs().GetCurSel(), c.tab);
        // Any stored entry counts as the option on, even one that matches nothing.
        EXPECT_TRUE(RememberItem().checked);
        // The view has no current page in exactly the cases with no selected tab.
        EXPECT_EQ(view->GetCurrentPage() == nullptr, c.tab < 0);
    }
}

TEST_F(RememberedConversionTest, ASettingsFileThatCannotBeUsedGivesTheFirstCategory) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Neither file may yield a conversion: the first cannot be parsed, and the second parses but
    // holds values that are not plain strings.
    const Case cases[] = {
        {"garbage", QByteArray("\x00\xff[SOFTWARE\n\x01=\x02\r\n", 14)},
        {"values that are not strings",
         "[SOFTWARE]\nQX_ZARN\\category=@ByteArray(Light)\nQX_ZARN\\subtype=Luminance, Illuminance\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(settings.FilePath());
        // The settings folder may not exist yet in the fresh temporary directory, so it is created
        // before writing.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();

        StartRun();
        EXPECT_EQ(ComboText(), "Acceleration");
        EXPECT_FALSE(RememberItem().checked);
        // The next save replaces the damaged file.
        view->OnRememberLastConversion();
        EXPECT_EQ(Stored(), OnScreen());
    }
}

TEST_F(RememberedConversionTest, ASettingsFileThatCannotBeWrittenIsIgnored) {
    // A folder where the settings file should be: nothing can be read or written.
    ASSERT_TRUE(QDir().mkpath(settings.FilePath()));
    StartRun();
    view->OnRememberLastConversion();
    ChooseCategory("Flow Rate");
    ClickTab(1);
    // The failed write leaves Stored() empty, yet the view still moves to the clicked tab.
    EXPECT_EQ(Stored(), Conversion{});
    EXPECT_EQ(Tabs().GetCurSel(), 1);

    // The restart finds nothing usable and shows the first category.
    StartRun();
    EXPECT_EQ(ComboText(), "Acceleration");
}

}  // namespace
}  // namespace zarn::testing_support
