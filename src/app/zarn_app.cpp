#include "app/zarn_app.h"

#include <QAction>
#include <QCoreApplication>

#include "app/about_dlg.h"
#include "app/main_frame.h"
#include "app/zarn_doc.h"
#include "platform/message_box.h"
#include "platform/modal_dialog.h"
#include "resources/main_frame_resources.h"
#include "view/zarn_view.h"

namespace zarn {

using namespace resources;

CZarnApp::CZarnApp(const QString& settingsFile, std::filesystem::path helpFolder)
    : m_settings(settingsFile), m_helpFolder(std::move(helpFolder)) {}

CZarnApp::~CZarnApp() = default;

bool CZarnApp::InitInstance() {
    // Zarn keeps nothing of its own under this name; the remembered conversion
    // has its own file.
    QCoreApplication::setOrganizationName(kSettingsKeyName.toString());

    m_pDocument = std::make_unique<CZarnDoc>();
    if (!m_pDocument->OnNewDocument()) return false;
    m_pMainWnd = std::make_unique<CMainFrame>(m_settings);
    connect(m_pMainWnd->Action(ID_HELP_CONTENTS), &QAction::triggered, this, &CZarnApp::OnHelpContents);
    connect(m_pMainWnd->Action(ID_FILE_NEW), &QAction::triggered, this, &CZarnApp::OnFileNew);
    connect(m_pMainWnd->Action(ID_FILE_OPEN), &QAction::triggered, this, &CZarnApp::OnFileOpen);
    connect(m_pMainWnd->Action(ID_APP_ABOUT), &QAction::triggered, this, &CZarnApp::OnAppAbout);

    m_pMainWnd->GetActiveView()->OnInitialUpdate();
    m_pMainWnd->ShowWindow();
    return true;
}

void CZarnApp::OnHelpContents() {
    if (!m_pHelpViewer) m_pHelpViewer = new platform::HelpViewer(kHelpBackText.toString(), m_pMainWnd.get());
    const QUrl page = platform::HelpPageUrl(m_helpFolder);
    if (!m_pHelpViewer->ShowPage(page)) {
        platform::ShowStopMessage(m_pMainWnd.get(), kHelpMissingText.toString().arg(page.toLocalFile()),
                                  kProgramTitle.toString());
    }
}

void CZarnApp::OnAppAbout() {
    CAboutDlg about(m_pMainWnd.get());
    platform::RunModal(about);
}

void CZarnApp::OnFileNew() {
    if (m_pDocument->OnNewDocument()) m_pMainWnd->GetActiveView()->OnInitialUpdate();
}

void CZarnApp::OnFileOpen() {
    const QString file = platform::AskOpenFileName(m_pMainWnd.get());
    if (file.isEmpty()) return;
    if (m_pDocument->OnOpenDocument(file)) m_pMainWnd->GetActiveView()->OnInitialUpdate();
}

}  // namespace zarn
