#include "view/zarn_view.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "catalogue/category_map.h"
#include "catalogue/name_table.h"
#include "convert/convert_page.h"
#include "convert/unit_list.h"
#include "platform/combo_box.h"
#include "platform/input_panel.h"
#include "platform/qt_strings.h"
#include "platform/tab_control.h"
#include "platform/wait_cursor.h"
#include "resources/main_form_template.h"

namespace zarn {

namespace {

using resources::kMainForm;

std::vector<std::unique_ptr<PageKind>> CataloguePageKinds(const Category& category) {
    return CreatePageKinds(category.name, NameTable::Instance());
}

}  // namespace

CZarnView::CZarnView(platform::SettingsStore& settings, QWidget* parent, PageKindFactory makePageKinds)
    : QWidget(parent),
      m_makePageKinds(makePageKinds ? std::move(makePageKinds) : CataloguePageKinds),
      m_remembered(settings) {
    setObjectName(QStringLiteral("IDD_MAIN_FORM"));
    CreateControls();
    LayOutControls();
}

CZarnView::~CZarnView() = default;

void CZarnView::CreateControls() {
    m_categoryLabel = new QLabel(kMainForm.categoryLabelText.toString(), this);
    m_categoryLabel->setObjectName(QStringLiteral("IDC_CATEGORY_LABEL"));

    m_categoryCombo = new platform::ComboBox(this);
    m_categoryCombo->setObjectName(QStringLiteral("IDC_CATEGORY"));
    // The label names the list for assistive technology, dropped down too.
    m_categoryLabel->setBuddy(m_categoryCombo);
    m_categoryCombo->setAccessibleName(kMainForm.categoryName.toString());
    m_categoryCombo->view()->setAccessibleName(kMainForm.categoryName.toString());
    for (const Category& category : Categories())
        m_categoryCombo->AddString(platform::ToQString(category.name));
    // Every category at once when the list drops down.
    m_categoryCombo->setMaxVisibleItems(m_categoryCombo->GetCount());
    connect(m_categoryCombo, &platform::ComboBox::selectionChangedByUser, this,
            &CZarnView::OnSelchangeCategory);
    connect(m_categoryCombo, &platform::ComboBox::focusGained, this, &CZarnView::OnSetfocusCategory);

    m_subtypeTab = new platform::TabControl(this);
    m_subtypeTab->setObjectName(QStringLiteral("IDC_SUBTYPE_TAB"));
    // The pages under the tabs follow the control's size.
    m_subtypeTab->installEventFilter(this);
    connect(m_subtypeTab, &platform::TabControl::selectionChangedByUser, this,
            &CZarnView::OnSelchangeSubtype);
}

void CZarnView::LayOutControls() {
    // The category row on top, the tabs with their pages filling the rest;
    // the list takes the row's extra width.
    auto* categoryRow = new QHBoxLayout;
    categoryRow->addWidget(m_categoryLabel);
    categoryRow->addWidget(m_categoryCombo, 1);
    auto* layout = new QVBoxLayout(this);
    // Room for the rules above and below the category row.
    const int margin = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addLayout(categoryRow);
    layout->addWidget(m_subtypeTab, 1);
}

void CZarnView::OnInitialUpdate() {
    const Conversion last = LoadLastConversion();
    if (!last.category.isEmpty()) {
        m_bRememberLast = true;
        // The remembered text may be only the start of a category name.
        m_categoryCombo->SetCurSel(m_categoryCombo->FindString(last.category).value_or(-1));
        GoToConversion(last.category, last.subtype, last.fromUnit, last.toUnit);
    } else {
        m_bRememberLast = false;
        m_categoryCombo->SetCurSel(0);
        OnSelchangeCategory();
    }
}

void CZarnView::OnSelchangeCategory() {
    const int selected = m_categoryCombo->GetCurSel();
    const QString category = selected >= 0 ? m_categoryCombo->GetText(selected) : QString();
    // Redraw the area under the closed list before the pages are built.
    repaint();
    GoToConversion(category, QString(), QString(), QString());
}

void CZarnView::OnSetfocusCategory() {
    platform::RequestInputPanel(m_categoryCombo, platform::InputPanelRequest::Up);
}

void CZarnView::GoToConversion(const QString& category, const QString& subtype, const QString& fromName,
                               const QString& toName) {
    m_subtypeTab->hide();
    if (category != m_strCategory) BuildPages(category);

    const int tab = FindSubtypeTab(subtype);
    CConvertPage* page = m_pages[static_cast<std::size_t>(tab)];
    if (!page) {
        // A category that names no row leaves no page to show or to remember.
        m_subtypeTab->show();
        return;
    }
    for (CConvertPage* other : m_pages) {
        if (other && other != page) {
            other->hide();
            other->setEnabled(false);
        }
    }
    page->setEnabled(true);

    // A From unit that only the advanced table holds needs the advanced list.
    if (!fromName.isEmpty() && !page->HasBasicUnit(fromName)) {
        page->hide();
        page->SetAdvanced(true);
    }
    // Selecting by name recomputes the Result, so a page that was already built
    // never shows one for other units.
    page->SelectFromUnit(fromName);
    page->SelectToUnit(toName);
    page->show();
    m_subtypeTab->SetCurSel(tab);
    RecordConversion();
    m_subtypeTab->show();
    // Focus goes to a visible field, so after the tabs are shown again.
    page->FocusInput();
}

void CZarnView::BuildPages(const QString& category) {
    const platform::WaitCursor waitCursor;
    m_strCategory = category;
    m_subtypeTab->DeleteAllItems();
    for (CConvertPage*& page : m_pages) {
        delete page;
        page = nullptr;
    }

    const Category* row = FindCategory(platform::ToU16View(category));
    if (!row) return;
    auto kinds = m_makePageKinds(*row);
    const std::size_t tabs = std::min({kinds.size(), row->subtypes.size(), m_pages.size()});
    for (std::size_t k = 0; k < tabs; ++k) {
        m_subtypeTab->InsertItem(static_cast<int>(k), platform::ToQString(row->subtypes[k].label));
        auto* page = new CConvertPage(std::move(kinds[k]), this, m_subtypeTab);
        page->setObjectName(QStringLiteral("page%1").arg(k));
        page->hide();
        m_pages[k] = page;
    }
    PlacePages();
}

void CZarnView::PlacePages() {
    // Each page fills the area under the tabs.
    const QRect area = m_subtypeTab->PageArea();
    for (CConvertPage* page : m_pages) {
        if (!page) break;
        page->setGeometry(area);
    }
}

int CZarnView::FindSubtypeTab(const QString& subtype) const {
    if (subtype.isEmpty()) return 0;
    for (int i = 0; i < kMaxPages && m_pages[static_cast<std::size_t>(i)]; ++i) {
        if (EqualIgnoringCase(platform::ToU16View(m_subtypeTab->GetText(i)), platform::ToU16View(subtype)))
            return i;
    }
    return 0;
}

CConvertPage* CZarnView::GetCurrentPage() const {
    const int selected = m_subtypeTab->GetCurSel();
    return selected >= 0 && selected < kMaxPages ? m_pages[static_cast<std::size_t>(selected)] : nullptr;
}

void CZarnView::OnSelchangeSubtype() {
    const int selected = m_subtypeTab->GetCurSel();
    for (int k = 0; k < kMaxPages && m_pages[static_cast<std::size_t>(k)]; ++k) {
        CConvertPage* page = m_pages[static_cast<std::size_t>(k)];
        if (k == selected) {
            RecordConversion();
            page->setEnabled(true);
            page->show();
            page->FocusInput();
        } else {
            page->setEnabled(false);
            page->hide();
        }
    }
}

bool CZarnView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_subtypeTab && event->type() == QEvent::Resize) PlacePages();
    return QWidget::eventFilter(watched, event);
}

void CZarnView::paintEvent(QPaintEvent*) {
    // Two rules frame the category row: one along the top of the view and one
    // just above the tabs, across the view.
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 0));
    const int below = m_subtypeTab->y() - 1;
    painter.drawLine(0, 0, width(), 0);
    painter.drawLine(0, below, width(), below);
}

}  // namespace zarn
