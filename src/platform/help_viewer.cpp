#include "platform/help_viewer.h"

#include <QFileInfo>
#include <QShortcut>
#include <QString>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace zarn::platform {

QUrl HelpPageUrl(const std::filesystem::path& folder) {
    const auto page = folder / "zarn.htm";
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(page.string()));
    url.setFragment(QStringLiteral("Main_Contents"));
    return url;
}

HelpViewer::HelpViewer(const QString& backText, QWidget* parent)
    : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this)), m_back(new QToolButton(this)) {
    setObjectName(QStringLiteral("helpViewer"));
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setOpenExternalLinks(true);
    m_back->setObjectName(QStringLiteral("helpBack"));
    m_back->setText(backText);
    m_back->setArrowType(Qt::LeftArrow);
    m_back->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_back->setEnabled(false);
    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(m_browser->documentTitle()); });

    for (const QKeySequence& keys : {QKeySequence(QKeySequence::Back), QKeySequence(Qt::Key_Backspace)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, m_browser, &QTextBrowser::backward);
    }
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_back, 0, Qt::AlignLeft);
    layout->addWidget(m_browser, 1);
    setFocusProxy(m_browser);
    // Room for the page's 42-character-em column of text and a screenful of it.
    resize(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 40);
}

bool HelpViewer::ShowPage(const QUrl& page) {
    if (!QFileInfo(page.toLocalFile()).isFile()) return false;
    // Loading the same file again would keep an old scroll position: clear first.
    m_browser->clearHistory();
    m_browser->setSource(page);
    m_back->setEnabled(false);
    show();
    raise();
    activateWindow();
    m_browser->setFocus();
    return true;
}

}  // namespace zarn::platform
