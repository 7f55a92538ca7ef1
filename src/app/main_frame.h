#pragma once

#include <QMainWindow>

#include "app/frame_actions.h"
#include "app/window_placement.h"

class QAction;

namespace zarn {

class CCommandBar;
class CZarnView;
namespace platform {
class SettingsStore;
}

// The main window: the command bar along the top and the view filling the rest.
// The view carries out the commands of the Tools menu and the toolbar; the
// application those of Help, New and Open.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(platform::SettingsStore& settings);

    CZarnView* GetActiveView() const { return m_pView; }
    // The action of a command id; null for an id the frame does not carry.
    QAction* Action(int id) const { return m_actions.Get(id); }

    // Shows the window where it was at the end of the last run, or, when that
    // place is unknown or off every screen, at the size its contents ask for.
    void ShowWindow();

protected:
    // Keeps the window's place and size for the next run.
    void closeEvent(QCloseEvent* event) override;

private:
    void RouteViewCommands();
    // The update rules run each time the Tools menu opens.
    void OnToolsMenuAboutToShow();

    WindowPlacementStore m_placement;
    FrameActions m_actions;
    CCommandBar* m_wndCommandBar;
    CZarnView* m_pView;
};

}  // namespace zarn
