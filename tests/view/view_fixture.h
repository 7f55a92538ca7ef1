#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "convert/context_edit.h"
#include "convert/convert_page.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "platform/settings_store.h"
#include "platform/tab_control.h"
#include "support/qt_print.h"
#include "view/remembered_conversion.h"
#include "view/zarn_view.h"

class QTabBar;

namespace zarn {
inline void PrintTo(const Conversion& c, std::ostream* out) {
    *out << '{' << c.category.toStdString() << " | " << c.subtype.toStdString() << " | "
         << c.fromUnit.toStdString() << " | " << c.toUnit.toStdString() << '}';
}
}  // namespace zarn

namespace zarn::testing_support {

// Page kinds for the views under test: "Length" and "Light" get small tables of
// their own (Length with an advanced table), every other category its
// catalogue tables.
std::vector<std::unique_ptr<PageKind>> TestPageKinds(const Category& category);

// Main views in their own active windows, started as the program starts them,
// all keeping their remembered conversion in one settings file of the test's own.
class ViewFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();

    // Starts a view, as a run of the program does; a run ends when the next
    // one starts.
    CZarnView& StartRun();

    // The user's actions.
    void ChooseCategory(const QString& name);
    void ClickTab(int index);
    static void Click(platform::ListBox& list, const QString& text);
    void Type(const QString& keys);

    // What the view shows.
    platform::ComboBox& Combo() const;
    platform::TabControl& Tabs() const;
    QTabBar& TabBar() const;
    QStringList TabCaptions() const;
    QString ComboText() const;
    CConvertPage& Page() const;  // the current page; fails the test when there is none
    static CContextEdit& ConvertField(const CConvertPage& page);
    static CContextEdit& ResultField(const CConvertPage& page);
    static platform::ListBox& FromList(const CConvertPage& page);
    static platform::ListBox& ToList(const CConvertPage& page);
    static QString Selected(const platform::ListBox& list);
    // The conversion on screen, as the user reads it.
    Conversion OnScreen() const;
    // The pages the view holds, visible or not.
    QList<CConvertPage*> Pages() const;

    // The state of a command as the Tools menu would show it.
    struct ItemState {
        bool enabled;
        bool checked;
    };
    ItemState RememberItem() const;
    ItemState AdvanceItem(bool checkedBefore = false) const;
    ItemState SortItem() const;

    // The remembered conversion as the settings file holds it.
    Conversion Stored() const;
    void Store(const Conversion& conversion);

    QTemporaryDir folder;
    platform::SettingsStore settings{folder.filePath(QStringLiteral("zarn/zarn.conf"))};
    std::unique_ptr<QWidget> window;
    CZarnView* view = nullptr;
};

}  // namespace zarn::testing_support
