#pragma once

#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QTemporaryDir>

#include "app/main_frame.h"
#include "app/zarn_app.h"
#include "convert/context_edit.h"
#include "convert/convert_page.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "platform/tab_control.h"
#include "search/search_test_support.h"
#include "view/zarn_view.h"

class QTabBar;

namespace zarn::testing_support {

// The program as it starts, with settings and a search index of the test's own.
class AppFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    CMainFrame& Frame() const { return *app.GetMainWnd(); }
    CZarnView& View() const { return *Frame().GetActiveView(); }
    CConvertPage& Page() const;
    platform::ComboBox& Category() const;
    platform::TabControl& Tabs() const;
    QTabBar& TabBar() const;
    CContextEdit& Field(const char* objectName) const;
    platform::ListBox& List(const char* objectName) const;
    static QString Selected(const platform::ListBox& list);

    // A desktop gives the frame the focus back when a menu or a dialog over it
    // closes; the offscreen platform leaves that to the test.
    void FrameRegainsTheFocus() const;

    QTemporaryDir settingsFolder;
    test::TempFolder indexFolder;
    CZarnApp app{settingsFolder.filePath(QStringLiteral("zarn.conf"))};
};

}  // namespace zarn::testing_support
