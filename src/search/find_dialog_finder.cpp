#include "search/find_dialog_finder.h"

#include <QWidget>

#include "platform/modal_dialog.h"
#include "search/find_dlg.h"

namespace zarn {

FindDialogFinder::FindDialogFinder(std::filesystem::path indexFolder)
    : m_indexFolder(std::move(indexFolder)) {}

std::optional<FoundConversion> FindDialogFinder::Find(QWidget* view) {
    CFindDlg dialog(view ? view->window() : nullptr, m_indexFolder);
    if (platform::RunModal(dialog) != IDGOTO) return std::nullopt;
    return FoundConversion{dialog.GetCategory(), dialog.GetSubType(), dialog.GetUnit()};
}

}  // namespace zarn
