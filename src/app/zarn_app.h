#pragma once

#include <QObject>
#include <QPointer>
#include <filesystem>
#include <memory>

#include "catalogue/program_folder.h"

#include "platform/help_viewer.h"
#include "platform/settings_store.h"

namespace zarn {

class CMainFrame;
class CZarnDoc;

// The application: starts the one document with its frame and view, and
// carries out Help, About, New and Open.
class CZarnApp : public QObject {
    Q_OBJECT
public:
    // `settingsFile` keeps the remembered conversion; `helpFolder` holds the
    // help page.
    explicit CZarnApp(const QString& settingsFile = platform::SettingsStore::DefaultFilePath(),
                      std::filesystem::path helpFolder = ProgramFolder());
    ~CZarnApp() override;

    // Creates the document, the frame and the view, returns the view to the
    // remembered or the first conversion and shows the frame. False when the
    // program cannot start.
    bool InitInstance();

    CMainFrame* GetMainWnd() const { return m_pMainWnd.get(); }

    // Shows the help page in the program's help window, or a message when the
    // page is missing.
    void OnHelpContents();
    void OnAppAbout();
    // New, and Open once the user has picked a file (whose content is not
    // used), return the view to the remembered or the first conversion.
    void OnFileNew();
    void OnFileOpen();

private:
    platform::SettingsStore m_settings;
    std::filesystem::path m_helpFolder;
    QPointer<platform::HelpViewer> m_pHelpViewer;
    std::unique_ptr<CZarnDoc> m_pDocument;
    std::unique_ptr<CMainFrame> m_pMainWnd;
};

}  // namespace zarn
