/*
 * Tests the edit popup of CContextEdit. MenuUser replaces the platform menu presenter, records the
 * menu it is given and answers with a preset choice, so a right-click runs one command without a
 * real menu. ContextEditTest puts a bare field in a shown, active window. PageEditTest builds a
 * page with two fixed units and works on its input and read-only result fields. The tap-and-hold
 * interval is set to 1ms to force a hold, or to 1h so that a click is never a hold, and reset with
 * nullopt afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QTest>
#include <QTextCursor>
#include <chrono>
#include <optional>

#include "convert/context_edit.h"
#include "page_fixture.h"
#include "platform/input_panel.h"
#include "platform/popup_menu.h"
#include "platform/tap_and_hold.h"
#include "resources/edit_popup_menu.h"
#include "test_page_kind.h"

namespace zarn {
namespace {

using namespace resources;
using namespace std::chrono_literals;
using platform::PopupMenu;

// Stands in for the user at the popup: remembers the menu and picks an item.
class MenuUser {
public:
    explicit MenuUser(int choice = 0) : m_choice(choice) {
        // The presenter captures `this`, so a MenuUser must outlive every popup it answers. Its
        // destructor resets the presenter, so later code gets the real menu again, which
        // ClosingTheRealMenuKeepsTheSelectionItActsOn relies on.
        platform::SetMenuPresenter([this](QWidget* menuOwner, const PopupMenu& menu, QPoint point) {
            shown = menu;
            owner = menuOwner;
            screenPoint = point;
            return m_choice;
        });
    }
    ~MenuUser() { platform::SetMenuPresenter({}); }

    std::optional<PopupMenu> shown;
    QWidget* owner = nullptr;
    QPoint screenPoint;

private:
    int m_choice;
};

// A secondary click on the field's text area.
void RightClick(platform::EditField& field, QPoint point = {5, 5}) {
    // The event carries both the viewport-local point and its screen position. sendEvent delivers
    // it synchronously, so the menu has been handled when RightClick returns.
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, field.viewport()->mapToGlobal(point));
    QApplication::sendEvent(field.viewport(), &event);
}

void SetClipboard(const std::optional<QString>& text) {
    // Passing nullopt clears the clipboard, so that Paste has nothing to insert.
    if (text)
        QApplication::clipboard()->setText(*text);
    else
        QApplication::clipboard()->clear();
}

class ContextEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The window is shown and activated, and the test waits until it is active, so that focus
        // and the popup behave as they do for a user. The field is a child of the window, which
        // deletes it.
        window.resize(200, 60);
        field = new CContextEdit(&window);
        field->setGeometry(0, 0, 200, 30);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
    }

    QWidget window;
    CContextEdit* field = nullptr;
};

TEST_F(ContextEditTest, ShowsTheEditPopupAtTheTapPointOwnedByTheField) {
    MenuUser user;
    RightClick(*field, {12, 7});
    ASSERT_TRUE(user.shown);
    EXPECT_EQ(user.shown->title, "Edit");
    std::vector<std::pair<QString, int>> items;
    // Separators appear as an item with empty text and id 0; the ids are compared as given.
    for (const platform::MenuItem& item : user.shown->items) items.emplace_back(item.text, item.id);
    const std::vector<std::pair<QString, int>> expected = {
        {"Undo", 32778},  {"", 0},          {"Cut", 32779}, {"Copy", 32780},
        {"Paste", 32781}, {"Clear", 32782}, {"", 0},        {"Select All", 32783}};
    EXPECT_EQ(items, expected);
    EXPECT_EQ(user.owner, field);
    EXPECT_EQ(user.screenPoint, field->viewport()->mapToGlobal(QPoint(12, 7)));
}

TEST_F(ContextEditTest, EnablesEachItemOnlyWhenItCanAct) {
    struct Case {
        const char* name;
        QString text;
        int selStart, selEnd;
        std::optional<QString> clipboard;
        QString typed;  // typed after the text is set, so that it can be undone
        bool undo, cut, copy, paste, clear, selectAll;
    };
    // A selection end of -1 selects to the end of the text. Select All is disabled once everything
    // is selected. Clear is enabled whenever there is text, and Paste only when the clipboard
    // holds text.
    const Case cases[] = {
        {"empty field", "", 0, 0, std::nullopt, "", false, false, false, false, false, false},
        {"empty field, text on the clipboard", "", 0, 0, "7", "", false, false, false, true, false, false},
        {"all selected", "12.5", 0, -1, "7", "", false, true, true, true, true, false},
        {"part selected", "12.5", 1, 3, std::nullopt, "", false, true, true, false, true, true},
        {"nothing selected", "12.5", 2, 2, std::nullopt, "", false, false, false, false, true, true},
        {"an edit to undo", "", 0, 0, std::nullopt, "7", true, false, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field->SetText(c.text);
        QTest::keyClicks(field, c.typed);
        // The selection is set only when nothing was typed, so the typed case keeps the caret
        // where typing left it.
        if (c.typed.isEmpty()) field->SetSel(c.selStart, c.selEnd);
        SetClipboard(c.clipboard);
        MenuUser user;
        RightClick(*field);
        ASSERT_TRUE(user.shown);
        EXPECT_EQ(user.shown->IsEnabled(ID_POPUP_UNDO), c.undo);
        EXPECT_EQ(user.shown->IsEnabled(ID_POPUP_CUT), c.cut);
        EXPECT_EQ(user.shown->IsEnabled(ID_POPUP_COPY), c.copy);
        EXPECT_EQ(user.shown->IsEnabled(ID_POPUP_PASTE), c.paste);
        EXPECT_EQ(user.shown->IsEnabled(ID_POPUP_CLEAR), c.clear);
        EXPECT_EQ(user.shown->IsEnabled(ID_POPUP_SELECT_ALL), c.selectAll);
    }
}

TEST_F(ContextEditTest, CommandsActOnTheFieldItself) {
    struct Case {
        const char* name;
        int command;
        int selStart, selEnd;
        QString text, clipboard;  // afterwards
        int afterStart, afterEnd;
    };
    // Each case starts from "12.5" with "12" selected and "9" on the clipboard.
    const Case cases[] = {
        {"Cut", ID_POPUP_CUT, 0, 2, ".5", "12", 0, 0},
        {"Copy", ID_POPUP_COPY, 0, 2, "12.5", "12", 0, 2},
        {"Paste", ID_POPUP_PASTE, 0, 2, "9.5", "9", 1, 1},
        {"Clear empties the whole field", ID_POPUP_CLEAR, 0, 2, "", "9", 0, 0},
        {"Select All", ID_POPUP_SELECT_ALL, 0, 2, "12.5", "9", 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field->SetText("12.5");
        field->SetSel(c.selStart, c.selEnd);
        SetClipboard("9");
        MenuUser user(c.command);
        RightClick(*field);
        EXPECT_EQ(field->Text(), c.text);
        EXPECT_EQ(QApplication::clipboard()->text(), c.clipboard);
        EXPECT_EQ(field->GetSel().start, c.afterStart);
        EXPECT_EQ(field->GetSel().end, c.afterEnd);
    }

    field->SetText("");
    // Undo after typing "34" into the empty field returns the field to empty.
    QTest::keyClicks(field, "34");
    MenuUser user(ID_POPUP_UNDO);
    RightClick(*field);
    EXPECT_EQ(field->Text(), "");
}

TEST_F(ContextEditTest, AShortTapPlacesTheCaretAndShowsNoMenu) {
    // With a one-hour interval, the click cannot count as a hold. It only collapses the full
    // selection to a caret, and no menu is shown.
    platform::TapAndHold::SetHoldInterval(1h);
    field->SetText("12345");
    field->SetSel(0, -1);
    MenuUser user;
    const QPoint end = field->cursorRect(field->textCursor()).center();
    QTest::mouseClick(field->viewport(), Qt::LeftButton, {}, end);
    EXPECT_FALSE(user.shown);
    EXPECT_EQ(field->GetSel().start, field->GetSel().end);  // the selection gave way to the caret
    platform::TapAndHold::SetHoldInterval(std::nullopt);
}

TEST_F(ContextEditTest, AHoldShowsTheMenuForTheSelectionAsItWasBeforeThePress) {
    field->SetText("12.5");
    field->SetSel(0, 1);
    platform::TapAndHold::SetHoldInterval(1ms);
    MenuUser user;
    // Beyond the end of the text, where a press would move the caret.
    const QPoint tap(field->viewport()->width() - 3, 4);
    QTest::mousePress(field->viewport(), Qt::LeftButton, {}, tap);
    EXPECT_TRUE(QTest::qWaitFor([&] { return user.shown.has_value(); }));
    QTest::mouseRelease(field->viewport(), Qt::LeftButton, {}, tap);
    platform::TapAndHold::SetHoldInterval(std::nullopt);

    ASSERT_TRUE(user.shown);
    EXPECT_TRUE(user.shown->IsEnabled(ID_POPUP_CUT));
    EXPECT_EQ(field->GetSel().start, 0);
    EXPECT_EQ(field->GetSel().end, 1);
}

class PageEditTest : public testing_support::PageFixture {
protected:
    void SetUp() override {
        // A page whose only units are inch and yard, each with its factor in meters.
        MakePage(std::make_unique<testing_support::FixedPageKind>(
            std::vector<UnitEntry>{{u"inch", 0.0254}, {u"yard", 0.9144}}));
    }
};

TEST_F(PageEditTest, HoldingOnTheUnfocusedInputFocusesItAndSelectsAllFirst) {
    TypeNumber("12");
    FromList().setFocus();
    // Earlier requests are cleared, so the last request checked at the end comes from this press.
    platform::ClearInputPanelRequests();
    platform::TapAndHold::SetHoldInterval(1ms);
    MenuUser user;

    const QPoint tap(4, 4);
    // Holding on the unfocused input focuses it and selects everything. Select All is therefore
    // disabled, while Cut, Copy and Clear are enabled, and the input panel is asked to come up.
    QTest::mousePress(Convert().viewport(), Qt::LeftButton, {}, tap);
    EXPECT_TRUE(QTest::qWaitFor([&] { return user.shown.has_value(); }));
    QTest::mouseRelease(Convert().viewport(), Qt::LeftButton, {}, tap);
    platform::TapAndHold::SetHoldInterval(std::nullopt);

    ASSERT_TRUE(user.shown);
    EXPECT_TRUE(Convert().hasFocus());
    EXPECT_FALSE(user.shown->IsEnabled(ID_POPUP_SELECT_ALL));
    EXPECT_TRUE(user.shown->IsEnabled(ID_POPUP_CUT));
    EXPECT_TRUE(user.shown->IsEnabled(ID_POPUP_COPY));
    EXPECT_TRUE(user.shown->IsEnabled(ID_POPUP_CLEAR));
    ASSERT_FALSE(platform::InputPanelRequests().empty());
    EXPECT_EQ(platform::InputPanelRequests().back().request, platform::InputPanelRequest::Up);
}

TEST_F(PageEditTest, ClearWithPartOfTheInputSelectedConvertsTheEmptyInput) {
    TypeNumber("12.5");
    Click(ToList(), "yard");
    // The result must be non-zero first, so that converting the emptied input visibly changes it
    // to zero.
    ASSERT_NE(Result().Text(), "0.0000000");
    page->FocusInput();
    Convert().SetSel(1, 3);
    MenuUser user(ID_POPUP_CLEAR);
    RightClick(Convert());
    EXPECT_EQ(Convert().Text(), "");
    EXPECT_EQ(Result().Text(), "0.0000000");
}

TEST_F(PageEditTest, ClosingTheRealMenuKeepsTheSelectionItActsOn) {
    TypeNumber("12.5");
    Convert().SetSel(0, 2);
    // No MenuUser exists, so the real QMenu opens and blocks inside RightClick. The zero-delay
    // timer runs inside the menu's event loop, picks Copy and presses Return. An ASSERT inside the
    // lambda returns only from the lambda.
    QTimer::singleShot(0, [] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        for (QAction* action : popup->actions())
            if (action->text() == "Copy") popup->setActiveAction(action);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    RightClick(Convert());
    EXPECT_EQ(QApplication::clipboard()->text(), "12");
    // The command still acts on "12", and the selection survives the menu closing.
    EXPECT_EQ(Convert().GetSel().end, 2);
}

TEST_F(PageEditTest, TheResultCanBeCopiedButNotChanged) {
    TypeNumber("36");
    Click(FromList(), "inch");
    Click(ToList(), "yard");
    ASSERT_EQ(Result().Text(), "1.0000000");
    Result().setFocus();
    Result().SetSel(0, 3);
    SetClipboard("5");
    {
        MenuUser user;
        RightClick(Result());
        // Undo is disabled on the read-only result.
        EXPECT_FALSE(user.shown->IsEnabled(ID_POPUP_UNDO));
    }
    // Cut, Paste, Clear and Undo leave the read-only result unchanged, while Copy at the end
    // copies the first three characters, "1.0".
    for (const int command : {ID_POPUP_CUT, ID_POPUP_PASTE, ID_POPUP_CLEAR, ID_POPUP_UNDO}) {
        SCOPED_TRACE(command);
        Result().SetSel(0, 3);
        MenuUser user(command);
        RightClick(Result());
        EXPECT_EQ(Result().Text(), "1.0000000");
    }
    Result().SetSel(0, 3);
    MenuUser user(ID_POPUP_COPY);
    RightClick(Result());
    EXPECT_EQ(QApplication::clipboard()->text(), "1.0");
}

// Where the caret stands before the character at `position`, in the text area.
QPoint CharacterPoint(const platform::EditField& field, int position) {
    // The centre of the caret rectangle at `position`, in viewport coordinates.
    QTextCursor cursor(field.document());
    cursor.setPosition(position);
    return field.cursorRect(cursor).center();
}

// Presses at `from` and drags to `to` in the field's text area.
void Drag(platform::EditField& field, QPoint from, QPoint to) {
    QTest::mousePress(field.viewport(), Qt::LeftButton, {}, from);
    // The move to the middle point makes the press, move and release arrive as a drag instead of a
    // click.
    QTest::mouseMove(field.viewport(), (from + to) / 2);
    QTest::mouseMove(field.viewport(), to);
    QTest::mouseRelease(field.viewport(), Qt::LeftButton, {}, to);
}

TEST_F(PageEditTest, ADragSelectsTheDraggedPartAndNeverMovesText) {
    // A one-hour interval keeps the press and drag from turning into a hold. Both the editable
    // input and the read-only result are tested.
    platform::TapAndHold::SetHoldInterval(1h);
    TypeNumber("123456789");
    const QString result = Result().Text();
    for (CContextEdit* field : {&Convert(), &Result()}) {
        SCOPED_TRACE(field->objectName().toStdString());
        const QString text = field->Text();
        // Unfocused: the focus gained by the press selects all first.
        FromList().setFocus();
        // The first drag starts on an unfocused field. The press gains focus and selects all, yet
        // the drag still ends with 0 to 4 selected.
        Drag(*field, QPoint(1, CharacterPoint(*field, 0).y()), CharacterPoint(*field, 4));
        EXPECT_TRUE(field->hasFocus());
        EXPECT_EQ(field->GetSel().start, 0);
        EXPECT_EQ(field->GetSel().end, 4);

        // Focused, pressing inside the selection starts a new one.
        Drag(*field, CharacterPoint(*field, 2), CharacterPoint(*field, 7));
        EXPECT_EQ(field->GetSel().start, 2);
        EXPECT_EQ(field->GetSel().end, 7);
        EXPECT_EQ(field->Text(), text);
    }
    EXPECT_EQ(Convert().Text(), "123456789");
    EXPECT_EQ(Result().Text(), result);
    platform::TapAndHold::SetHoldInterval(std::nullopt);
}

}  // namespace
}  // namespace zarn
