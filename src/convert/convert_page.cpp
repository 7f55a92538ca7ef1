#include "convert/convert_page.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <algorithm>
#include <new>
#include <optional>

#include "catalogue/fetch_units.h"
#include "convert/context_edit.h"
#include "convert/conversion_line.h"
#include "convert/conversion_recorder.h"
#include "convert/result_text.h"
#include "convert/unit_list.h"
#include "platform/contrast.h"
#include "platform/input_panel.h"
#include "platform/list_box.h"
#include "platform/qt_strings.h"
#include "platform/wait_cursor.h"
#include "resources/convert_page_template.h"

namespace zarn {

using namespace resources;
using platform::ListBox;
using platform::ToQString;
using platform::ToU16String;

namespace {

const QColor kLabelColor(0, 0, 200);
const QColor kResultBackground(255, 255, 255);
const QColor kResultTextColor(0, 0, 0);

}  // namespace

CConvertPage::CConvertPage(std::unique_ptr<PageKind> kind, ConversionRecorder* view, QWidget* parent)
    : platform::Dialog(ConvertPageTemplate(), parent), m_pKind(std::move(kind)), m_pView(view) {
    Create();
}

CConvertPage::~CConvertPage() = default;

QWidget* CConvertPage::CreateControl(const platform::ControlTemplate& control) {
    if (control.id == IDC_CONVERT || control.id == IDC_RESULT) return new CContextEdit;
    return platform::Dialog::CreateControl(control);
}

void CConvertPage::DoDataExchange() {
    m_staticConvert = Item<QLabel>(IDC_CONVERT_LABEL);
    m_staticResult = Item<QLabel>(IDC_RESULT_LABEL);
    m_staticConversion = Item<QLabel>(IDC_CONVERSION);
    m_editResult = Item<CContextEdit>(IDC_RESULT);
    m_editConvert = Item<CContextEdit>(IDC_CONVERT);
    m_listTo = Item<ListBox>(IDC_TO_LIST);
    m_listFrom = Item<ListBox>(IDC_FROM_LIST);
}

bool CConvertPage::OnInitDialog() {
    DoDataExchange();
    ConnectHandlers();
    ApplyControlColors();
    SetTabOrder();

    m_bAdvanced = false;
    BuildTables();
    SetSortAlphabetical(true, false);

    FillList(*m_listFrom, m_basicUnits);
    FillList(*m_listTo, m_basicUnits);
    m_listFrom->SetCurSel(0);
    m_listTo->SetCurSel(0);

    m_editConvert->SetText(ToQString(kPlaceholder));
    // A long conversion in words runs past the page's edge rather than
    // widening the window; its tooltip, or a selection copied, has it whole.
    m_staticConversion->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return true;
}

void CConvertPage::BuildTables() {
    try {
        m_basicUnits = FetchBasicUnits(*m_pKind);
        m_advancedUnits = FetchAdvancedUnits(*m_pKind);
    } catch (const std::bad_alloc&) {
        // Without its tables the page stays empty and converts nothing.
        m_basicUnits.clear();
        m_advancedUnits.clear();
    }
}

void CConvertPage::ApplyControlColors() {
    // The labels are blue; over a dark window background a lighter blue, so
    // that they stay readable.
    const QColor labelColor = platform::ReadableOn(kLabelColor, palette().color(QPalette::Window));
    for (QLabel* label : {m_staticConvert, m_staticResult}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, labelColor);
        label->setPalette(palette);
    }
    // The Result is white whatever the desktop's colours, so its text is set
    // too: a dark theme's light text would vanish on it.
    QPalette palette = m_editResult->palette();
    palette.setColor(QPalette::Base, kResultBackground);
    palette.setColor(QPalette::Text, kResultTextColor);
    m_editResult->setPalette(palette);
}

void CConvertPage::SetTabOrder() {
    // Tab walks the page from top to bottom, whatever the order of the template.
    QWidget::setTabOrder(m_editConvert, m_editResult);
    QWidget::setTabOrder(m_editResult, m_listFrom);
    QWidget::setTabOrder(m_listFrom, m_listTo);
}

void CConvertPage::changeEvent(QEvent* event) {
    platform::Dialog::changeEvent(event);
    // The desktop's colours changed: the labels' blue is chosen again.
    if (event->type() == QEvent::PaletteChange && m_staticConvert) ApplyControlColors();
}

void CConvertPage::ConnectHandlers() {
    connect(m_editConvert, &CContextEdit::focusGained, this, &CConvertPage::OnSetfocusConvert);
    connect(m_editConvert, &CContextEdit::textUpdated, this, &CConvertPage::OnUpdateConvert);
    connect(m_listFrom, &ListBox::selectionChangedByUser, this, &CConvertPage::OnSelchangeFromList);
    connect(m_listTo, &ListBox::selectionChangedByUser, this, &CConvertPage::OnSelchangeToList);
    connect(m_editResult, &CContextEdit::focusGained, this, &CConvertPage::OnSetfocusResult);
    connect(m_listTo, &ListBox::focusGained, this, &CConvertPage::OnSetfocusToList);
}

const std::vector<UnitEntry>& CConvertPage::TableInUse() const {
    return m_bAdvanced && !m_advancedUnits.empty() ? m_advancedUnits : m_basicUnits;
}

void CConvertPage::FillList(ListBox& list, const std::vector<UnitEntry>& table) {
    // Advanced tables hold hundreds of rows.
    std::optional<platform::WaitCursor> waitCursor;
    if (&table == &m_advancedUnits) waitCursor.emplace();

    QStringList names;
    names.reserve(static_cast<qsizetype>(table.size()));
    for (const UnitEntry& unit : table) names.push_back(ToQString(unit.name));
    list.Fill(names);
}

void CConvertPage::SelectByName(ListBox& list, const QString& name) {
    list.SetCurSel(list.FindStringExact(name).value_or(0));
}

void CConvertPage::RefillListsKeepingSelection() {
    const QString from = GetFromUnitText();
    const QString to = GetToUnitText();
    FillList(*m_listFrom, TableInUse());
    FillList(*m_listTo, TableInUse());
    SelectByName(*m_listFrom, from);
    SelectByName(*m_listTo, to);
}

void CConvertPage::SetAdvanced(bool advanced) {
    if (advanced == m_bAdvanced) return;
    m_bAdvanced = advanced;
    RefillListsKeepingSelection();
    // A unit missing from the new table left its list on the first entry; the
    // Result must not keep showing a value for the unit that was selected.
    UpdateResult();
}

bool CConvertPage::HasAdvancedUnits() const { return !m_advancedUnits.empty(); }

void CConvertPage::SetSortAlphabetical(bool alphabetical, bool refillLists) {
    if (alphabetical == m_bSortAlphabetical) return;
    SortUnits(m_basicUnits, alphabetical);
    SortUnits(m_advancedUnits, alphabetical);
    m_bSortAlphabetical = alphabetical;
    if (!refillLists) return;
    // List indices must stay row indices of the table in use.
    RefillListsKeepingSelection();
    UpdateResult();
}

void CConvertPage::CopyResult() {
    m_editResult->SetSel(0, -1);
    m_editResult->ScrollCaret();
    m_editResult->Copy();
    m_editResult->SetSel(-1, 0);
    m_editResult->ScrollCaret();
}

void CConvertPage::ReverseConversion() {
    const int from = m_listFrom->GetCurSel();
    m_listFrom->SetCurSel(m_listTo->GetCurSel());
    m_listTo->SetCurSel(from);
    UpdateResult();
}

bool CConvertPage::HasBasicUnit(const QString& name) const {
    const std::u16string wanted = ToU16String(name);
    return std::any_of(m_basicUnits.begin(), m_basicUnits.end(),
                       [&](const UnitEntry& unit) { return unit.name == wanted; });
}

void CConvertPage::SelectFromUnit(const QString& name) {
    SelectByName(*m_listFrom, name);
    UpdateResult();
}

void CConvertPage::SelectToUnit(const QString& name) {
    SelectByName(*m_listTo, name);
    UpdateResult();
}

QString CConvertPage::GetFromUnitText() const { return m_listFrom->GetText(m_listFrom->GetCurSel()); }

QString CConvertPage::GetToUnitText() const { return m_listTo->GetText(m_listTo->GetCurSel()); }

void CConvertPage::FocusInput() { m_editConvert->setFocus(Qt::OtherFocusReason); }

void CConvertPage::UpdateResult() {
    const std::vector<UnitEntry>& table = TableInUse();
    const int from = m_listFrom->GetCurSel();
    const int to = m_listTo->GetCurSel();
    const auto rows = static_cast<int>(table.size());
    if (from < 0 || to < 0 || from >= rows || to >= rows) return;  // an empty page converts nothing

    const UnitEntry& fromUnit = table[static_cast<std::size_t>(from)];
    const UnitEntry& toUnit = table[static_cast<std::size_t>(to)];
    const std::u16string text = ToU16String(m_editConvert->Text());
    const std::optional<std::u16string> result = ResultText(text, *m_pKind, fromUnit.factor, toUnit.factor);
    if (result) m_editResult->SetText(ToQString(*result));
    const QString line = ToQString(ConversionLine(text, *m_pKind, fromUnit, toUnit));
    m_staticConversion->setText(line);
    // Whole where the page is too narrow for it.
    m_staticConversion->setToolTip(line);
}

void CConvertPage::OnSetfocusConvert() {
    platform::RequestInputPanel(m_editConvert, platform::InputPanelRequest::Up);
    m_editConvert->SetSel(0, -1);
}

void CConvertPage::OnUpdateConvert() { UpdateResult(); }

void CConvertPage::OnSelchangeFromList() {
    if (m_pView) m_pView->RecordConversion();
    UpdateResult();
}

void CConvertPage::OnSelchangeToList() {
    if (m_pView) m_pView->RecordConversion();
    UpdateResult();
}

void CConvertPage::OnSetfocusResult() { m_editResult->SetSel(0, -1); }

void CConvertPage::OnSetfocusToList() {
    // The lower list must not be covered by the on-screen keyboard.
    platform::RequestInputPanel(m_listTo, platform::InputPanelRequest::ForcedDown);
}

}  // namespace zarn
