#include "platform/popup_menu.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

#include "platform/qt_strings.h"

namespace zarn::platform {

namespace {

MenuPresenter& Presenter() {
    static MenuPresenter presenter;
    return presenter;
}

int ExecMenu(QWidget* owner, const PopupMenu& menu, QPoint screenPoint) {
    QMenu widget(menu.title, owner);
    // A popup shows no title; assistive technology announces this name instead.
    widget.setAccessibleName(menu.title);
    for (const MenuItem& item : menu.items) {
        if (item.IsSeparator()) {
            widget.addSeparator();
            continue;
        }
        QAction* action = widget.addAction(item.text);
        action->setEnabled(item.enabled);
        action->setData(item.id);
    }
    // exec places the menu's top-left corner at the point (moved only to stay on screen).
    const QAction* chosen = widget.exec(screenPoint);
    return chosen ? chosen->data().toInt() : 0;
}

}  // namespace

PopupMenu PopupMenu::Load(const MenuTemplate& resource) {
    PopupMenu menu{ToQString(resource.title), {}};
    for (const MenuItemTemplate& item : resource.items)
        menu.items.push_back({ToQString(item.text), item.id, true});
    return menu;
}

void PopupMenu::Enable(int id, bool enabled) {
    for (MenuItem& item : items)
        if (!item.IsSeparator() && item.id == id) item.enabled = enabled;
}

bool PopupMenu::IsEnabled(int id) const {
    return std::any_of(items.begin(), items.end(), [id](const MenuItem& item) {
        return !item.IsSeparator() && item.id == id && item.enabled;
    });
}

int TrackPopupMenu(QWidget* owner, const PopupMenu& menu, QPoint screenPoint) {
    const int chosen =
        Presenter() ? Presenter()(owner, menu, screenPoint) : ExecMenu(owner, menu, screenPoint);
    // Whatever the presenter answers, a greyed or unknown item is never chosen.
    return menu.IsEnabled(chosen) ? chosen : 0;
}

void SetMenuPresenter(MenuPresenter presenter) { Presenter() = std::move(presenter); }

}  // namespace zarn::platform
