#pragma once

#include <QUrl>
#include <QWidget>
#include <filesystem>

class QTextBrowser;
class QToolButton;

namespace zarn::platform {

// The help page in `folder`, opened at its table of contents.
QUrl HelpPageUrl(const std::filesystem::path& folder);

// The program's own help window: a page with working links inside it, Back
// (the button, Alt+Left or Backspace) and Esc to close. Links that leave the
// page's files open in the desktop's browser, so no browser is needed to read
// the help itself.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(const QString& backText, QWidget* parent = nullptr);

    // Shows `page` (a local file, with an anchor) and brings the window up.
    // False, with the window left as it was, when the file does not exist.
    bool ShowPage(const QUrl& page);

    QTextBrowser& Browser() const { return *m_browser; }

private:
    QTextBrowser* m_browser;
    QToolButton* m_back;
};

}  // namespace zarn::platform
