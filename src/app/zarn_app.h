#pragma once

#include <QObject>
#include <memory>

#include "platform/settings_store.h"

namespace zarn {

class CMainFrame;
class CZarnDoc;

// The application: starts the one document with its frame and view, and
// carries out Help, About, New and Open.
class CZarnApp : public QObject {
    Q_OBJECT
public:
    // `settingsFile` keeps the remembered conversion.
    explicit CZarnApp(const QString& settingsFile = platform::SettingsStore::DefaultFilePath());
    ~CZarnApp() override;

    // Creates the document, the frame and the view, returns the view to the
    // remembered or the first conversion and shows the frame. False when the
    // program cannot start.
    bool InitInstance();

    CMainFrame* GetMainWnd() const { return m_pMainWnd.get(); }

    void OnHelpContents();
    void OnAppAbout();
    // New, and Open once the user has picked a file (whose content is not
    // used), return the view to the remembered or the first conversion.
    void OnFileNew();
    void OnFileOpen();

private:
    platform::SettingsStore m_settings;
    std::unique_ptr<CZarnDoc> m_pDocument;
    std::unique_ptr<CMainFrame> m_pMainWnd;
};

}  // namespace zarn
