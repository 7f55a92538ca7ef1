#pragma once

#include <QStringView>
#include <map>

class QAction;
class QWidget;

namespace zarn {

// The frame's commands, one action per command id, with its text, icon and
// keys. The frame owns them; the Tools menu, the toolbar and the keyboard share them.
class FrameActions {
public:
    explicit FrameActions(QWidget* frame);

    // The action of a command id; null for an id the frame does not carry.
    QAction* Get(int id) const;

    // The Tools menu.
    QAction* rememberLastConversion;
    QAction* advance;
    QAction* sortAlphabetically;
    QAction* helpContents;
    // The toolbar.
    QAction* copyResult;
    QAction* findConversion;
    QAction* reverseConversion;
    // The keyboard (New and Open), and About, which no menu or button carries.
    QAction* fileNew;
    QAction* fileOpen;
    QAction* appAbout;

private:
    QAction* Make(QWidget* frame, int id, QStringView text);

    std::map<int, QAction*> m_byId;
};

}  // namespace zarn
