#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <vector>

#include "a11y/app_fixture.h"
#include "platform/settings_store.h"

namespace zarn::testing_support {
namespace {

bool IsControl(const QWidget& widget) {
    return qobject_cast<const QLabel*>(&widget) || qobject_cast<const QAbstractButton*>(&widget) ||
           qobject_cast<const QPlainTextEdit*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
           qobject_cast<const QAbstractItemView*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QTabBar*>(&widget);
}

// The controls the user sees in the window, each whole (the parts of a list
// or a combo box count as the control).
std::vector<QWidget*> VisibleControls(QWidget& window) {
    std::vector<QWidget*> controls;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || widget->isWindow() || !IsControl(*widget)) continue;
        bool insideAControl = false;
        for (QWidget* parent = widget->parentWidget(); parent != &window; parent = parent->parentWidget())
            insideAControl = insideAControl || IsControl(*parent);
        if (!insideAControl) controls.push_back(widget);
    }
    return controls;
}

QRect InWindow(const QWidget& widget, const QWidget& window) {
    return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

QString Name(const QWidget& widget) {
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(widget.metaObject()->className()), widget.objectName(),
             widget.accessibleName());
}

// No control overlaps another, none reaches out of its parents, each is at
// least as large as its contents need, and the tabs all show.
void ExpectNothingOverlapsOrIsClipped(QWidget& window) {
    const std::vector<QWidget*> controls = VisibleControls(window);
    ASSERT_GT(controls.size(), 10u);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const QWidget& control = *controls[i];
        SCOPED_TRACE(Name(control).toStdString());
        for (const QWidget* parent = control.parentWidget(); parent; parent = parent->parentWidget()) {
            if (parent->isWindow()) break;
            EXPECT_TRUE(QRect(QPoint(0, 0), parent->size()).contains(InWindow(control, *parent)));
        }
        EXPECT_TRUE(window.rect().contains(InWindow(control, window)));
        const QSize needed = control.minimumSizeHint();
        if (control.objectName() != QLatin1String("IDC_CONVERSION")) {
            EXPECT_GE(control.width(), needed.width());
            EXPECT_GE(control.height(), needed.height());
        }
        if (const auto* tabs = qobject_cast<const QTabBar*>(&control); tabs && tabs->count() > 0) {
            EXPECT_LE(tabs->tabRect(tabs->count() - 1).right(), tabs->width());
        }
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(InWindow(control, window).intersects(InWindow(*controls[j], window)))
                << "and " << Name(*controls[j]).toStdString();
    }
}

int VisibleRows(const platform::ListBox& list) { return list.viewport()->height() / list.sizeHintForRow(0); }

// The window with the desktop's font at its usual size and at a large one.
class WindowLayoutTest : public AppFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        if (GetParam() > 0) {
            QFont large = QApplication::font();
            large.setPointSize(GetParam());
            QApplication::setFont(large);
        }
        AppFixture::SetUp();
    }
    void TearDown() override {
        AppFixture::TearDown();
        QApplication::setFont(QFont());
    }

    void ResizeTo(QSize size) {
        Frame().resize(size);
        QCoreApplication::processEvents();
    }

    platform::ListBox& From() const { return List("IDC_FROM_LIST"); }
    platform::ListBox& To() const { return List("IDC_TO_LIST"); }
};

TEST_P(WindowLayoutTest, OpensWithinTheScreenAndAsksForASizeShowingTwelveUnitsPerList) {
    // No larger than the screen, unless the screen is smaller than the minimum.
    const QSize screen = Frame().screen()->availableGeometry().size();
    EXPECT_EQ(Frame().size(), Frame().sizeHint().boundedTo(screen).expandedTo(Frame().minimumSize()));
    ResizeTo(Frame().sizeHint());
    ExpectNothingOverlapsOrIsClipped(Frame());
    EXPECT_GE(VisibleRows(From()), 12);
    EXPECT_GE(VisibleRows(To()), 12);
}

TEST_P(WindowLayoutTest, AtItsMinimumSizeEveryControlIsWholeAndListsShowThreeUnits) {
    // The category with the most tabs needs the widest row of tabs.
    Category().setCurrentIndex(Category().findText("Flow Rate"));
    View().GoToConversion("Flow Rate", "", "", "");
    ResizeTo(QSize(1, 1));
    EXPECT_EQ(Frame().size(), Frame().minimumSize());
    EXPECT_GT(Frame().width(), 200);
    EXPECT_GT(Frame().height(), 150);
    ExpectNothingOverlapsOrIsClipped(Frame());
    EXPECT_GE(VisibleRows(From()), 3);
    EXPECT_GE(VisibleRows(To()), 3);
}

TEST_P(WindowLayoutTest, GrowingTheWindowGrowsBothListsAlikeAndTheFields) {
    const QSize lists = From().size();
    const int field = Field("IDC_CONVERT").width();
    ResizeTo(Frame().size() + QSize(500, 300));
    ExpectNothingOverlapsOrIsClipped(Frame());
    EXPECT_GT(From().height(), lists.height() + 100);
    EXPECT_NEAR(From().height(), To().height(), 1);
    EXPECT_EQ(From().width(), lists.width() + 500);
    EXPECT_EQ(Field("IDC_CONVERT").width(), field + 500);
}

INSTANTIATE_TEST_SUITE_P(Fonts, WindowLayoutTest, ::testing::Values(0, 24),
                         [](const ::testing::TestParamInfo<int>& font) {
                             return font.param == 0 ? std::string("DesktopFont") : std::string("LargeFont");
                         });

// The window's place and size are kept in the settings file between runs.
class WindowPlacementTest : public AppFixture {
protected:
    QString SettingsFile() const { return settingsFolder.filePath(QStringLiteral("zarn.conf")); }

    // Ends this run and starts the next one on the same settings.
    CMainFrame& Restart() {
        Frame().close();
        next = std::make_unique<CZarnApp>(SettingsFile());
        EXPECT_TRUE(next->InitInstance());
        return *next->GetMainWnd();
    }

    std::unique_ptr<CZarnApp> next;
};

TEST_F(WindowPlacementTest, TheNextRunOpensWhereAndAsLargeAsTheLastEnded) {
    const QRect placed(QPoint(30, 40), Frame().minimumSize() + QSize(60, 50));
    Frame().setGeometry(placed);
    QCoreApplication::processEvents();
    EXPECT_EQ(Restart().geometry(), placed);
    // The remembered conversion keeps its own values beside the window's.
    EXPECT_FALSE(platform::SettingsStore(SettingsFile()).ReadString("Window", "geometry")->isEmpty());
}

TEST_F(WindowPlacementTest, APlaceOffEveryScreenOrUnreadableIsIgnored) {
    const QSize fresh = Frame().size();
    for (const QString stored : {"5000 5000 400 500", "-3000 10 400 500", "10 10 1 1", "ten 10 400 500"}) {
        SCOPED_TRACE(stored.toStdString());
        Frame().close();
        platform::SettingsStore(SettingsFile()).WriteStrings("Window", {{"geometry", stored}});
        next = std::make_unique<CZarnApp>(SettingsFile());
        ASSERT_TRUE(next->InitInstance());
        const CMainFrame& frame = *next->GetMainWnd();
        EXPECT_EQ(frame.size(), fresh);
        EXPECT_TRUE(frame.screen()->geometry().intersects(frame.geometry()));
        next.reset();
    }
}

}  // namespace
}  // namespace zarn::testing_support
