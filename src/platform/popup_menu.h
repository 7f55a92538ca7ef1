#pragma once

#include <QPoint>
#include <QString>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

class QWidget;

namespace zarn::platform {

// One line of a menu resource: an item with its command id, or a separator (id 0).
struct MenuItemTemplate {
    std::u16string_view text;
    int id = 0;
};

struct MenuTemplate {
    std::u16string_view title;
    std::span<const MenuItemTemplate> items;
};

struct MenuItem {
    QString text;
    int id = 0;
    bool enabled = true;

    bool IsSeparator() const { return id == 0; }
};

// A popup menu ready to show: its items in order, each enabled or greyed.
struct PopupMenu {
    QString title;
    std::vector<MenuItem> items;

    static PopupMenu Load(const MenuTemplate& resource);
    // Enables or greys the item with this command id.
    void Enable(int id, bool enabled);
    // False for an id that no item carries.
    bool IsEnabled(int id) const;
};

// Shows the menu with its top-left corner at `screenPoint` and waits until the
// user chooses an item or dismisses it. Returns the chosen item's command id, or
// 0 when nothing was chosen; greyed items cannot be chosen.
int TrackPopupMenu(QWidget* owner, const PopupMenu& menu, QPoint screenPoint);

// Replaces how popup menus are shown (tests inspect the menu and pick an item
// instead of running a modal menu); an empty function restores the real menu.
using MenuPresenter = std::function<int(QWidget* owner, const PopupMenu& menu, QPoint screenPoint)>;
void SetMenuPresenter(MenuPresenter presenter);

}  // namespace zarn::platform
