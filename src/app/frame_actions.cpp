#include "app/frame_actions.h"

#include <QAction>
#include <QWidget>

#include "app/program_icons.h"
#include "resources/main_frame_resources.h"

namespace zarn {

using namespace resources;

FrameActions::FrameActions(QWidget* frame) {
    rememberLastConversion = Make(frame, ID_REMEMBER_LAST_CONVERSION, "ID_REMEMBER_LAST_CONVERSION",
                                  kRememberLastConversionText);
    advance = Make(frame, ID_ADVANCE, "ID_ADVANCE", kAdvanceText);
    sortAlphabetically = Make(frame, ID_SORT_ALPHABETICALLY, "ID_SORT_ALPHABETICALLY",
                              kSortAlphabeticallyText);
    helpContents = Make(frame, ID_HELP_CONTENTS, "ID_HELP_CONTENTS", kHelpText);
    helpContents->setShortcut(QKeySequence(QKeySequence::HelpContents));
    // The three options show a check mark, which their update rules set.
    for (QAction* option : {rememberLastConversion, advance, sortAlphabetically}) option->setCheckable(true);

    copyResult = Make(frame, ID_COPY_RESULT, "ID_COPY_RESULT", kCopyResultTip);
    findConversion = Make(frame, ID_FIND_CONVERSION, "ID_FIND_CONVERSION", kFindConversionTip);
    reverseConversion = Make(frame, ID_REVERSE_CONVERSION, "ID_REVERSE_CONVERSION", kReverseConversionTip);
    copyResult->setShortcut(QKeySequence(kCopyResultKeys));
    findConversion->setShortcut(QKeySequence(kFindConversionKeys));
    reverseConversion->setShortcut(QKeySequence(kReverseConversionKeys));
    for (QAction* button : {copyResult, findConversion, reverseConversion}) {
        const QString keys = button->shortcut().toString(QKeySequence::NativeText);
        button->setToolTip(kTipWithKeys.toString().arg(button->text(), keys));
    }
    copyResult->setIcon(LoadIcon(kCopyResultIcon));
    findConversion->setIcon(LoadIcon(kFindConversionIcon));
    reverseConversion->setIcon(LoadIcon(kReverseConversionIcon));

    fileNew = Make(frame, ID_FILE_NEW, "ID_FILE_NEW", {});
    fileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    fileOpen = Make(frame, ID_FILE_OPEN, "ID_FILE_OPEN", {});
    fileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    appAbout = Make(frame, ID_APP_ABOUT, "ID_APP_ABOUT", {});
    // Keys reach only actions that belong to a widget of the window: F1 must
    // work while the Tools menu is closed.
    frame->addActions({fileNew, fileOpen, appAbout, helpContents});
}

QAction* FrameActions::Get(int id) const {
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : found->second;
}

QAction* FrameActions::Make(QWidget* frame, int id, const char* objectName, QStringView text) {
    auto* action = new QAction(text.toString(), frame);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setData(id);
    m_byId[id] = action;
    return action;
}

}  // namespace zarn
