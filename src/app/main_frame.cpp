#include "app/main_frame.h"

#include <QAction>
#include <QMenu>
#include <QScreen>

#include "app/command_bar.h"
#include "app/program_icons.h"
#include "app/text_field_accelerators.h"
#include "catalogue/program_folder.h"
#include "resources/main_frame_resources.h"
#include "search/find_dialog_finder.h"
#include "view/zarn_view.h"

namespace zarn {

CMainFrame::CMainFrame(platform::SettingsStore& settings)
    : m_placement(settings),
      m_actions(this),
      m_wndCommandBar(new CCommandBar(m_actions, this)),
      m_pView(new CZarnView(settings, this)) {
    setObjectName(QStringLiteral("IDR_MAINFRAME"));
    setWindowTitle(resources::kProgramTitle.toString());
    setWindowIcon(LoadIcon(resources::kProgramIcon));
    // Only the frame's own menu: no list of bars to hide.
    setContextMenuPolicy(Qt::NoContextMenu);

    addToolBar(Qt::TopToolBarArea, m_wndCommandBar);
    setCentralWidget(m_pView);
    m_pView->SetConversionFinder(std::make_unique<FindDialogFinder>(ProgramFolder()));
    new TextFieldAccelerators(this);
    RouteViewCommands();
}

void CMainFrame::ShowWindow() {
    const std::optional<WindowPlacement> placement = m_placement.Load(minimumSizeHint());
    if (!placement) {
        // Never larger than the screen, where a large scale or font would make it so.
        resize(sizeHint().boundedTo(screen()->availableGeometry().size()));
        show();
        return;
    }
    setGeometry(placement->normalGeometry);
    if (placement->maximized)
        showMaximized();
    else
        show();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    m_placement.Save(*this);
    QMainWindow::closeEvent(event);
}

void CMainFrame::RouteViewCommands() {
    CZarnView* view = m_pView;
    connect(m_actions.copyResult, &QAction::triggered, view, &CZarnView::OnCopyResult);
    connect(m_actions.findConversion, &QAction::triggered, view, &CZarnView::OnFindConversion);
    connect(m_actions.reverseConversion, &QAction::triggered, view, &CZarnView::OnReverseConversion);
    connect(m_actions.advance, &QAction::triggered, view, &CZarnView::OnAdvance);
    connect(m_actions.sortAlphabetically, &QAction::triggered, view, &CZarnView::OnSortAlphabetically);
    connect(m_actions.rememberLastConversion, &QAction::triggered, view,
            &CZarnView::OnRememberLastConversion);
    connect(m_wndCommandBar->ToolsMenu(), &QMenu::aboutToShow, this, &CMainFrame::OnToolsMenuAboutToShow);

    // Find Conversion works once a Find dialog is plugged into the view.
    m_actions.findConversion->setEnabled(view->CanFindConversion());
}

void CMainFrame::OnToolsMenuAboutToShow() {
    m_pView->OnUpdateRememberLastConversion(*m_actions.rememberLastConversion);
    m_pView->OnUpdateAdvance(*m_actions.advance);
    m_pView->OnUpdateSortAlphabetically(*m_actions.sortAlphabetically);
}

}  // namespace zarn
