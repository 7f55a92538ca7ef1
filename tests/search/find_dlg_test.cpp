/*
 * Tests the Find dialog through FindDlgFixture by driving real Qt input and checking what the
 * dialog shows. The tests cover its layout and column widths, how the trimmed text enables Find,
 * and how results are matched and sorted with the first row selected. They also cover the messages
 * for no match and for an unusable index, the order of input panel requests, and each way the
 * dialog ends. The ways to end are Goto, Return, a double click and Escape.
 */
#include <QHeaderView>
#include <QTest>
#include <filesystem>

#include "catalogue/name_table.h"
#include "platform/input_panel.h"
#include "search/find_dlg_fixture.h"
#include "search/white_space.h"

namespace zarn::testing_support {
namespace {

using FindDlgTest = FindDlgFixture;
using platform::InputPanelRequest;

// operator== in the fixture header compares both text and caption, so each must match exactly.
const platform::StopMessage kNothingFound{"No item was found", "Zarn"};
const platform::StopMessage kUnusableIndex{"Zarn is corrupted. Please reinstall the program.", "Error"};

// Keeps, in the order they were recorded, only the panel requests made for `window`; requests for
// other widgets are dropped.
std::vector<InputPanelRequest> PanelRequestsFor(const QWidget& window) {
    std::vector<InputPanelRequest> requests;
    for (const platform::InputPanelRecord& record : platform::InputPanelRequests())
        if (record.window == &window) requests.push_back(record.request);
    return requests;
}

TEST_F(FindDlgTest, OpensWithAnEmptyListUnderItsThreeColumns) {
    // The widest names are among those of the name file.
    ASSERT_TRUE(NameTable::Instance().Load(std::filesystem::path(ZARN_PROGRAM_DIR) / "ui.dll"));
    WriteIndex();
    Show();
    EXPECT_EQ(dialog->windowTitle(), "Find...");
    const QTreeWidgetItem& headers = *List().headerItem();
    EXPECT_EQ(QStringList({headers.text(0), headers.text(1), headers.text(2)}),
              QStringList({"Category", "SubType", "Unit"}));
    // Every column shows its header whole; the Unit column the longest names too.
    const QFontMetrics metrics = List().fontMetrics();
    for (int column = 0; column < 3; ++column)
        EXPECT_GT(List().columnWidth(column), metrics.horizontalAdvance(headers.text(column)));
    for (const QString unit : {"pound foot/foot\u00b2 hour", "gallon [US] of jet fuel [kerosene]",
                               "rotl, rotel, rottle, ratel [Arab]"})
        EXPECT_GT(List().columnWidth(2), metrics.horizontalAdvance(unit)) << unit.toStdString();
    EXPECT_EQ(List().GetCount(), 0);
    EXPECT_FALSE(FindButton().isEnabled());
    EXPECT_FALSE(GotoButton().isEnabled());
    EXPECT_TRUE(Edit().hasFocus());
    // Opening makes exactly one request, Up, for the edit.
    EXPECT_EQ(PanelRequestsFor(Edit()), std::vector{InputPanelRequest::Up});
}

TEST_F(FindDlgTest, GrowingTheDialogWidensTheUnitColumnAndColumnsStayResizable) {
    WriteIndex();
    Show();
    const int widths[] = {List().columnWidth(0), List().columnWidth(1), List().columnWidth(2)};
    // Width grows by 200 and height by 100.
    dialog->resize(dialog->width() + 200, dialog->height() + 100);
    // Lets the resize reach the list before its columns are measured.
    QCoreApplication::processEvents();
    EXPECT_EQ(List().columnWidth(0), widths[0]);
    EXPECT_EQ(List().columnWidth(1), widths[1]);
    // Only the Unit column takes the extra 200 pixels.
    EXPECT_EQ(List().columnWidth(2), widths[2] + 200);
    EXPECT_EQ(List().header()->sectionResizeMode(0), QHeaderView::Interactive);
    List().header()->resizeSection(0, widths[0] + 30);
    EXPECT_EQ(List().columnWidth(0), widths[0] + 30);
    // Widening column 0 by 30 takes those 30 pixels from the Unit column: widths[2] + 200 - 30 =
    // widths[2] + 170.
    EXPECT_EQ(List().columnWidth(2), widths[2] + 170);
}

TEST_F(FindDlgTest, FindFollowsTheTrimmedTextAndReturnRunsIt) {
    WriteIndex();
    Show();
    // Find is disabled while the edit is empty, so Return shows no message.
    QTest::keyClick(&Edit(), Qt::Key_Return);  // nothing to find yet
    EXPECT_TRUE(messages.empty());

    // Three typed spaces trim to nothing, so Find stays disabled.
    QTest::keyClicks(&Edit(), "   ");
    EXPECT_FALSE(FindButton().isEnabled());
    Edit().setText("\t");
    EXPECT_FALSE(FindButton().isEnabled());
    Edit().clear();
    QTest::keyClicks(&Edit(), "  m ");
    EXPECT_TRUE(FindButton().isEnabled());
    // The edit keeps the untrimmed text; the trimming only decides the words searched.
    EXPECT_EQ(Edit().text(), "  m ");

    // The search uses the single word m.
    QTest::keyClick(&Edit(), Qt::Key_Return);
    // "m" appears in kilogram/second, Luminance and kilogram, and in no other record's texts. The
    // rows come out sorted by category: Flow Rate, Light, Mass.
    EXPECT_EQ(Rows(), QStringList({"Flow Rate|Mass|kilogram/second", "Light|Luminance|Footlambert",
                                   "Mass|Mass|kilogram"}));
    // Return ran the search instead of closing the dialog.
    EXPECT_TRUE(dialog->isVisible());
}

// zarn-cli judges a blank word list by the core's rule: it must be the rule by
// which the field trims its text.
TEST_F(FindDlgTest, TheFieldsWhiteSpaceIsTheCoresWhiteSpace) {
    // The loop variable is char32_t so that the test c <= 0xFFFF can fail and end the loop; a
    // char16_t counter would wrap back to 0.
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        const auto unit = static_cast<char16_t>(c);
        if (QChar(unit).isSpace() != IsWhiteSpace(unit)) ADD_FAILURE() << "U+" << std::hex << unsigned{unit};
    }
    WriteIndex();
    Show();
    // Each text holds white space only, some of it beyond ASCII, so Find must stay disabled.
    for (const char16_t* blank : {u"\u00A0", u"\u3000\u2029", u" \u0085\t"}) {
        Edit().setText(QString::fromUtf16(blank));
        EXPECT_FALSE(FindButton().isEnabled());
    }
}

TEST_F(FindDlgTest, ListsTheRowsHoldingEveryWordByCategoryWithTheFirstSelected) {
    WriteIndex();
    Show();
    const struct {
        const char* text;
        QStringList rows;
    } cases[] = {
        {"foot canada", {"Length|Length|foot [Canada]", "Length|Length|football field [Canada]"}},
        {"CANADA  Foot", {"Length|Length|foot [Canada]", "Length|Length|football field [Canada]"}},
        {"foot",
         {"Acceleration|Acceleration|foot/second\u00B2", "Length|Length|foot [Canada]",
          "Length|Length|football field [Canada]", "Light|Luminance|Footlambert"}},
        {"length canada",
         {"Length|Length|foot [Canada]", "Length|Length|arpent [Canada]",
          "Length|Length|football field [Canada]"}},
        {"luminance foot", {"Light|Luminance|Footlambert"}},
        {"kilogram mass", {"Flow Rate|Mass|kilogram/second", "Mass|Mass|kilogram"}},
    };
    // Each search replaces the list, selects row 0, gives the list the focus and enables Goto.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Search(QString::fromUtf8(c.text));
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(List().GetCurSel(), 0);
        // Both the list's own selection and Qt's current index must be row 0.
        EXPECT_EQ(List().currentIndex().row(), 0);
        EXPECT_TRUE(List().hasFocus());
        EXPECT_TRUE(GotoButton().isEnabled());
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(FindDlgTest, NothingFoundIsReportedAndTheEditTakesTheFocusBack) {
    WriteIndex();
    Show();
    Search("foot");
    ASSERT_TRUE(GotoButton().isEnabled());

    // Only the space separates words: a tab stays inside its word.
    for (const char* text : {"foot\tcanada", "nowhere"}) {
        SCOPED_TRACE(text);
        messages.clear();
        Search(text);
        // `messages` is cleared per case, so each failed search adds exactly one message.
        EXPECT_EQ(messages, std::vector{kNothingFound});
        EXPECT_EQ(List().GetCount(), 0);
        EXPECT_FALSE(GotoButton().isEnabled());
        EXPECT_TRUE(Edit().hasFocus());
        // The whole text is selected, so typing replaces it.
        EXPECT_EQ(Edit().selectedText(), text);
        EXPECT_EQ(PanelRequestsFor(Edit()).back(), InputPanelRequest::Up);
    }
}

TEST_F(FindDlgTest, TheInputPanelGoesDownForTheSearchAndUpForTheEdit) {
    WriteIndex();
    Show();
    QTest::keyClicks(&Edit(), "foot");
    QTest::keyClick(&Edit(), Qt::Key_Return);  // the list takes the focus
    Search("nowhere");                         // the edit takes it back
    // Opening gives Up. The Return search gives ForcedDown, then Down as the list takes the focus.
    // The Find click gives ForcedDown, then Up as the edit takes the focus back.
    EXPECT_EQ(PanelRequestsFor(Edit()),
              (std::vector{InputPanelRequest::Up, InputPanelRequest::ForcedDown, InputPanelRequest::Down,
                           InputPanelRequest::ForcedDown, InputPanelRequest::Up}));
}

TEST_F(FindDlgTest, AnUnusableIndexIsReportedAndTheNextSearchTriesAgain) {
    std::filesystem::create_directory(folder.Index());  // a "zarn.dat" that cannot be opened
    Show();
    Search("foot");
    // The index name is a directory, so Open fails and the dialog reports it once.
    EXPECT_EQ(messages, std::vector{kUnusableIndex});
    EXPECT_EQ(List().GetCount(), 0);
    EXPECT_FALSE(GotoButton().isEnabled());
    EXPECT_TRUE(Edit().hasFocus());

    std::filesystem::remove(folder.Index());
    WriteIndex();
    Search("foot");
    // Still one message: the next search opened the rebuilt index instead of keeping the earlier
    // failure.
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(List().GetCount(), 4);
}

TEST_F(FindDlgTest, GotoEndsTheDialogWithTheChosenRowsTexts) {
    WriteIndex();
    const struct {
        const char* text;
        int row;
        QStringList chosen;
    } cases[] = {
        {"kilogram mass", 0, {"Flow Rate", "Mass", "kilogram/second"}},
        {"canada", 2, {"Length", "Length", "football field [Canada]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case builds a fresh dialog, replacing the previous one held in `dialog`.
        Show();
        Search(c.text);
        // For "canada" the sorted rows are foot, arpent and football field, so row 2 is football
        // field.
        ClickRow(c.row);
        QTest::mouseClick(&GotoButton(), Qt::LeftButton);
        EXPECT_EQ(dialog->result(), IDGOTO);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(QStringList({dialog->GetCategory(), dialog->GetSubType(), dialog->GetUnit()}), c.chosen);
    }
}

TEST_F(FindDlgTest, GotoFollowsEverySelectionChangeAndNeedsARow) {
    WriteIndex();
    Show();
    Search("foot");

    // A Ctrl-click on the already selected row 0 leaves no row selected, and Return then does
    // nothing.
    ClickRow(0, Qt::ControlModifier);  // unselects the row
    EXPECT_FALSE(GotoButton().isEnabled());
    QTest::keyClick(&List(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());

    // Down moves to row 1 and selects it.
    QTest::keyClick(&List(), Qt::Key_Down);
    EXPECT_EQ(List().GetCurSel(), 1);
    EXPECT_TRUE(GotoButton().isEnabled());

    // Clicking empty space below the rows clears the selection.
    ClickBelowTheRows();
    EXPECT_FALSE(GotoButton().isEnabled());
    QTest::keyClick(&List(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());

    // Row 3 of "foot" is Footlambert, since Light sorts after Length.
    ClickRow(3);
    EXPECT_TRUE(GotoButton().isEnabled());
    QTest::keyClick(&List(), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), IDGOTO);
    EXPECT_EQ(dialog->GetUnit(), "Footlambert");
}

TEST_F(FindDlgTest, DoubleClickingARowGoesToIt) {
    WriteIndex();
    Show();
    Search("canada");
    platform::ListView& list = List();
    const QPoint row = list.visualItemRect(list.topLevelItem(2)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row);  // a double click starts as a click
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, row);
    EXPECT_EQ(dialog->result(), IDGOTO);
    EXPECT_EQ(dialog->GetUnit(), "football field [Canada]");
}

TEST_F(FindDlgTest, EscapeClosesTheDialogWithoutAChoice) {
    WriteIndex();
    Show();
    Search("foot");
    QTest::keyClick(&List(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    // Escape leaves a result other than IDGOTO and all chosen texts empty.
    EXPECT_NE(dialog->result(), IDGOTO);
    EXPECT_EQ(dialog->GetCategory(), "");
    EXPECT_EQ(dialog->GetUnit(), "");
}

}  // namespace
}  // namespace zarn::testing_support
