#include "app/command_bar.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>
#include <QToolButton>

#include "app/frame_actions.h"
#include "resources/main_frame_resources.h"

namespace zarn {

using namespace resources;

CCommandBar::CCommandBar(const FrameActions& actions, QWidget* parent)
    : QToolBar(parent), m_toolsMenu(new QMenu(this)) {
    setObjectName(QStringLiteral("IDR_MENUBAR"));
    setAccessibleName(kCommandBarName.toString());
    setMovable(false);
    setFloatable(false);
    toggleViewAction()->setVisible(false);
    setIconSize(QSize(16, 16));

    m_toolsMenu->setObjectName(QStringLiteral("toolsMenu"));
    m_toolsMenu->setTitle(kToolsMenuText.toString());
    // A popup shows no title; assistive technology announces this name instead.
    m_toolsMenu->setAccessibleName(kToolsMenuText.toString());
    m_toolsMenu->addAction(actions.rememberLastConversion);
    m_toolsMenu->addSeparator();
    m_toolsMenu->addAction(actions.advance);
    m_toolsMenu->addAction(actions.sortAlphabetically);
    m_toolsMenu->addSeparator();
    m_toolsMenu->addAction(actions.helpContents);

    auto* tools = new QToolButton(this);
    tools->setObjectName(QStringLiteral("ID_TOOLS_MENU"));
    tools->setText(kToolsMenuText.toString());
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tools->setPopupMode(QToolButton::InstantPopup);
    tools->setMenu(m_toolsMenu);
    addWidget(tools);
    // The desktop's keys for a window's menu open the Tools menu.
    for (const QKeyCombination keys : kToolsMenuKeys) {
        connect(new QShortcut(QKeySequence(keys), this), &QShortcut::activated, tools,
                &QToolButton::showMenu);
    }

    addAction(actions.copyResult);
    addAction(actions.findConversion);
    addAction(actions.reverseConversion);
}

}  // namespace zarn
