#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextBrowser>
#include <QToolButton>

#include "platform/help_viewer.h"

namespace zarn::platform {
namespace {

// Records the addresses that would go to the desktop's browser.
class BrowserRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened << url; }
};

// A help page long enough to scroll, with a link inside it and one outside.
class HelpViewerTest : public testing::Test {
protected:
    void SetUp() override {
        QString body = QStringLiteral(
            "<html><head><title>Test Help</title></head><body>"
            "<h1 id=\"Main_Contents\">Contents</h1>"
            "<p><a href=\"#Far\">far below</a> <a href=\"https://example.org/units\">outside</a></p>");
        for (int i = 0; i < 200; ++i) body += QStringLiteral("<p>filler %1</p>").arg(i);
        body += QStringLiteral("<h2 id=\"Far\">Far</h2><p>the end</p></body></html>");
        QFile page(folder.filePath(QStringLiteral("zarn.htm")));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write(body.toUtf8());
        page.close();

        ASSERT_TRUE(viewer.ShowPage(HelpPageUrl(folder.path().toStdString())));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    }

    QTextBrowser& Browser() const { return viewer.Browser(); }
    int ScrollPosition() const { return Browser().verticalScrollBar()->value(); }
    // Clicks the link with this text, as the user does.
    void FollowLink(const QString& text) {
        const QTextCursor link = Browser().document()->find(text);
        ASSERT_FALSE(link.isNull());
        QTextCursor middle(link);
        middle.setPosition((link.selectionStart() + link.selectionEnd()) / 2);
        const QPoint at = Browser().cursorRect(middle).center();
        QTest::mouseClick(Browser().viewport(), Qt::LeftButton, {}, at);
    }

    QTemporaryDir folder;
    HelpViewer viewer{QStringLiteral("Back")};
};

TEST_F(HelpViewerTest, LinksInsideThePageScrollToTheirAnchorAndBackReturns) {
    EXPECT_EQ(viewer.windowTitle(), "Test Help");
    EXPECT_EQ(Browser().source().fragment(), "Main_Contents");
    const int atContents = ScrollPosition();
    auto& back = *viewer.findChild<QToolButton*>(QStringLiteral("helpBack"));
    EXPECT_FALSE(back.isEnabled());

    const std::vector<std::pair<const char*, QKeySequence>> backKeys = {
        {"Alt+Left", QKeySequence(Qt::ALT | Qt::Key_Left)}, {"Backspace", QKeySequence(Qt::Key_Backspace)}};
    for (const auto& [name, keys] : backKeys) {
        SCOPED_TRACE(name);
        FollowLink(QStringLiteral("far below"));
        EXPECT_EQ(Browser().source().fragment(), "Far");
        EXPECT_GT(ScrollPosition(), atContents + 1000);
        EXPECT_TRUE(back.isEnabled());

        QTest::keySequence(&viewer, keys);
        EXPECT_EQ(Browser().source().fragment(), "Main_Contents");
        EXPECT_EQ(ScrollPosition(), atContents);
    }

    FollowLink(QStringLiteral("far below"));
    back.click();
    EXPECT_EQ(Browser().source().fragment(), "Main_Contents");
}

TEST_F(HelpViewerTest, AnOutsideLinkGoesToTheDesktopsBrowserAndThePageStays) {
    BrowserRecorder browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "Open");
    FollowLink(QStringLiteral("outside"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    EXPECT_EQ(browser.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/units"))});
    EXPECT_EQ(Browser().source().fragment(), "Main_Contents");
    EXPECT_TRUE(Browser().toPlainText().startsWith(QStringLiteral("Contents")));
}

TEST_F(HelpViewerTest, EscapeClosesAndShowingAgainReturnsToTheContents) {
    const int atContents = ScrollPosition();
    FollowLink(QStringLiteral("far below"));
    ASSERT_GT(ScrollPosition(), atContents);
    QTest::keyClick(&Browser(), Qt::Key_Escape);
    EXPECT_FALSE(viewer.isVisible());

    ASSERT_TRUE(viewer.ShowPage(HelpPageUrl(folder.path().toStdString())));
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(ScrollPosition(), atContents);
    EXPECT_FALSE(viewer.findChild<QToolButton*>(QStringLiteral("helpBack"))->isEnabled());
}

TEST_F(HelpViewerTest, AMissingPageLeavesTheWindowAsItWas) {
    viewer.close();
    QTemporaryDir empty;
    EXPECT_FALSE(viewer.ShowPage(HelpPageUrl(empty.path().toStdString())));
    EXPECT_FALSE(viewer.isVisible());
}

}  // namespace
}  // namespace zarn::platform

#include "help_viewer_test.moc"
