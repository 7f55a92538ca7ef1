#pragma once

#include <QKeyCombination>
#include <QStringView>

namespace zarn::resources {

// The main frame: document template, program icon and accelerators.
inline constexpr int IDR_MAINFRAME = 128;
// The command bar: the menu bar with its Tools button, and the toolbar.
inline constexpr int IDR_MENUBAR = 133;
inline constexpr int IDR_TOOLBAR = 137;

// Commands of the Tools menu and the toolbar.
inline constexpr int ID_TOOLS_MENU = 32771;
inline constexpr int IDS_TOOLS = 32773;
inline constexpr int ID_ADVANCE = 32774;
inline constexpr int ID_REMEMBER_LAST_CONVERSION = 32785;
inline constexpr int ID_COPY_RESULT = 32787;
inline constexpr int ID_FIND_CONVERSION = 32791;
inline constexpr int ID_REVERSE_CONVERSION = 32796;
inline constexpr int ID_SORT_ALPHABETICALLY = 32799;
inline constexpr int ID_HELP_CONTENTS = 32801;

// The application's standard commands.
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_APP_ABOUT = 57664;

inline constexpr QStringView kProgramTitle = u"Zarn";
inline constexpr QStringView kDocumentTypeName = u"Zarn Document";
inline constexpr QStringView kSettingsKeyName = u"Local AppWizard-Generated Applications";
inline constexpr QStringView kNameFileMissingCaption = u"Error";

inline constexpr QStringView kToolsMenuText = u"Tools";
inline constexpr QStringView kRememberLastConversionText = u"Remember Last Conversion";
inline constexpr QStringView kAdvanceText = u"Advance";
inline constexpr QStringView kSortAlphabeticallyText = u"Sort alphabetically";
inline constexpr QStringView kHelpText = u"Help";
// The help window's Back button, and the message when its page is missing.
inline constexpr QStringView kHelpBackText = u"Back";
inline constexpr QStringView kHelpMissingText = u"The help file %1 is missing. Please reinstall the software.";

inline constexpr QStringView kCopyResultTip = u"Copy Result";
inline constexpr QStringView kFindConversionTip = u"Find Conversion";
inline constexpr QStringView kReverseConversionTip = u"Reverse Conversion";
// A button's tooltip with its keys: "Copy Result (Ctrl+Shift+C)".
inline constexpr QStringView kTipWithKeys = u"%1 (%2)";
// What a screen reader announces for the bar of the Tools menu and the buttons.
inline constexpr QStringView kCommandBarName = u"Command bar";

// Keys of the toolbar's commands. None of them edits text, so they work in the
// text fields too.
inline constexpr QKeyCombination kCopyResultKeys = Qt::CTRL | Qt::SHIFT | Qt::Key_C;
inline constexpr QKeyCombination kFindConversionKeys = Qt::CTRL | Qt::Key_F;
inline constexpr QKeyCombination kReverseConversionKeys = Qt::CTRL | Qt::Key_R;
// Keys that open the Tools menu.
inline constexpr QKeyCombination kToolsMenuKeys[] = {QKeyCombination(Qt::Key_F10), Qt::ALT | Qt::Key_T};

// Icons, by the names of their files in the resources.
inline constexpr QStringView kProgramIcon = u"zarn";
inline constexpr QStringView kCopyResultIcon = u"copy_result";
inline constexpr QStringView kFindConversionIcon = u"find_conversion";
inline constexpr QStringView kReverseConversionIcon = u"reverse_conversion";

}  // namespace zarn::resources
