// The view's commands, their update rules and the remembered conversion.
#include <QAction>

#include "convert/convert_page.h"
#include "platform/combo_box.h"
#include "platform/tab_control.h"
#include "view/zarn_view.h"

namespace zarn {

void CZarnView::SaveLastConversion() {
    const int selected = m_subtypeTab->GetCurSel();
    const CConvertPage* page = GetCurrentPage();
    if (!page) return;
    m_remembered.Save(
        {m_strCategory, m_subtypeTab->GetText(selected), page->GetFromUnitText(), page->GetToUnitText()});
}

void CZarnView::RecordConversion() {
    if (m_bRememberLast) SaveLastConversion();
}

Conversion CZarnView::LoadLastConversion() const { return m_remembered.Load(); }

void CZarnView::ClearLastConversion() { m_remembered.Clear(); }

void CZarnView::OnRememberLastConversion() {
    m_bRememberLast = !m_bRememberLast;
    if (m_bRememberLast)
        SaveLastConversion();
    else
        ClearLastConversion();
}

void CZarnView::OnUpdateRememberLastConversion(QAction& item) const {
    item.setEnabled(true);
    item.setChecked(m_bRememberLast);
}

void CZarnView::OnCopyResult() {
    if (CConvertPage* page = GetCurrentPage()) page->CopyResult();
}

void CZarnView::OnReverseConversion() {
    CConvertPage* page = GetCurrentPage();
    if (!page) return;
    page->ReverseConversion();
    // The swapped units are the user's choice as much as units picked in the lists.
    RecordConversion();
}

void CZarnView::OnAdvance() {
    if (CConvertPage* page = GetCurrentPage()) page->SetAdvanced(!page->IsAdvanced());
}

void CZarnView::OnUpdateAdvance(QAction& item) const {
    const CConvertPage* page = GetCurrentPage();
    if (!page) {
        item.setEnabled(false);
        item.setChecked(false);
        return;
    }
    int advancedUnits = 0;
    page->Kind().FillAdvancedUnits(nullptr, advancedUnits);
    item.setEnabled(advancedUnits > 0);
    // Without an advanced table the mark stays as it was.
    if (advancedUnits > 0) item.setChecked(page->IsAdvanced());
}

void CZarnView::OnSortAlphabetically() {
    if (CConvertPage* page = GetCurrentPage()) page->SetSortAlphabetical(!page->IsSortAlphabetical(), true);
}

void CZarnView::OnUpdateSortAlphabetically(QAction& item) const {
    const CConvertPage* page = GetCurrentPage();
    item.setChecked(page && page->IsSortAlphabetical());
}

void CZarnView::SetConversionFinder(std::unique_ptr<ConversionFinder> finder) {
    m_finder = std::move(finder);
}

void CZarnView::OnFindConversion() {
    if (!m_finder) return;
    const std::optional<FoundConversion> found = m_finder->Find(this);
    if (!found) return;
    repaint();
    // A category the list does not hold leaves it without a selection.
    m_categoryCombo->SetCurSel(m_categoryCombo->FindStringExact(found->category).value_or(-1));
    GoToConversion(found->category, found->subtype, found->unit, QString());
}

}  // namespace zarn
