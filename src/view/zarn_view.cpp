#include "view/zarn_view.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QPainter>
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
#include "resources/convert_page_template.h"
#include "resources/main_form_template.h"

namespace zarn {

namespace {

using resources::kMainForm;

// The form names the System font at size 8 and the pages at size 10, yet both
// were laid out in the units of one fixed-size font: in those units a page
// fills the area under the tabs exactly. Measuring the form in the pages' font
// keeps every page inside its tab.
QFont FormFont() {
    const platform::DialogTemplate& page = resources::ConvertPageTemplate();
    return QFont(kMainForm.fontName.toString(), page.fontPointSize);
}

std::vector<std::unique_ptr<PageKind>> CataloguePageKinds(const Category& category) {
    return CreatePageKinds(category.name, NameTable::Instance());
}

}  // namespace

CZarnView::CZarnView(platform::SettingsStore& settings, QWidget* parent, PageKindFactory makePageKinds)
    : QWidget(parent),
      m_units(FormFont()),
      m_makePageKinds(makePageKinds ? std::move(makePageKinds) : CataloguePageKinds),
      m_remembered(settings) {
    setObjectName(QStringLiteral("IDD_MAIN_FORM"));
    setFont(FormFont());
    CreateControls();
}

CZarnView::~CZarnView() = default;

void CZarnView::CreateControls() {
    m_categoryLabel = new QLabel(kMainForm.categoryLabelText.toString(), this);
    m_categoryLabel->setObjectName(QStringLiteral("IDC_CATEGORY_LABEL"));
    m_categoryLabel->setGeometry(m_units.ToPixels(kMainForm.categoryLabel));

    m_categoryCombo = new platform::ComboBox(this);
    m_categoryCombo->setObjectName(QStringLiteral("IDC_CATEGORY"));
    // The label names the list for assistive technology, dropped down too.
    m_categoryLabel->setBuddy(m_categoryCombo);
    m_categoryCombo->setAccessibleName(kMainForm.categoryName.toString());
    m_categoryCombo->view()->setAccessibleName(kMainForm.categoryName.toString());
    for (const Category& category : Categories()) m_categoryCombo->AddString(platform::ToQString(category.name));
    // The template's height includes the dropped-down list. Closed, the box is
    // as high as its text needs, within the row above the tabs (which keeps a
    // pixel for the rule under it); the list shows as many rows as fit in the rest.
    const QRect combo = m_units.ToPixels(kMainForm.categoryCombo);
    const int rowHeight = m_units.ToPixels(kMainForm.subtypeTab).top() - 1 - combo.top();
    const int closedHeight = std::min(m_categoryCombo->sizeHint().height(), rowHeight);
    m_categoryCombo->setGeometry(combo.x(), combo.y(), combo.width(), closedHeight);
    const int itemHeight = m_categoryCombo->fontMetrics().height() + 4;
    m_categoryCombo->setMaxVisibleItems(std::max(1, (combo.height() - closedHeight) / itemHeight));
    connect(m_categoryCombo, &platform::ComboBox::selectionChangedByUser, this,
            &CZarnView::OnSelchangeCategory);
    connect(m_categoryCombo, &platform::ComboBox::focusGained, this, &CZarnView::OnSetfocusCategory);

    m_subtypeTab = new platform::TabControl(this);
    m_subtypeTab->setObjectName(QStringLiteral("IDC_SUBTYPE_TAB"));
    m_subtypeTab->setGeometry(m_units.ToPixels(kMainForm.subtypeTab));
    connect(m_subtypeTab, &platform::TabControl::selectionChangedByUser, this,
            &CZarnView::OnSelchangeSubtype);
}

QSize CZarnView::sizeHint() const {
    return m_units.ToPixels({0, 0, kMainForm.width, kMainForm.height}).size();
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
    const QString category = selected >= 0 ? m_categoryCombo->GetLBText(selected) : QString();
    // Redraw the area under the closed list before the pages are built.
    repaint();
    GoToConversion(category, QString(), QString(), QString());
}

void CZarnView::OnSetfocusCategory() {
    platform::RequestInputPanel(m_categoryCombo, platform::InputPanelRequest::Up);
}

void CZarnView::GoToConversion(const QString& category, const QString& subtype,
                               const QString& fromName, const QString& toName) {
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
    // Each page spans the tab control less 2 pixels at either side and 1 at the
    // bottom, from its own offset down, never above the area under the tabs.
    const QRect tabs = m_subtypeTab->rect();
    const int areaTop = m_subtypeTab->DisplayArea().top();
    for (CConvertPage* page : m_pages) {
        if (!page) break;
        const int y = std::max(page->y(), areaTop);
        page->setGeometry(2, y, tabs.width() - 4, tabs.height() - 1 - y);
    }
}

int CZarnView::FindSubtypeTab(const QString& subtype) const {
    if (subtype.isEmpty()) return 0;
    for (int i = 0; i < kMaxPages && m_pages[static_cast<std::size_t>(i)]; ++i) {
        if (EqualIgnoringCase(platform::ToU16View(m_subtypeTab->GetItemText(i)), platform::ToU16View(subtype))) return i;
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

void CZarnView::paintEvent(QPaintEvent*) {
    // Two rules frame the category row: one along the top of the view and one
    // just above the tabs, as wide as the form.
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 0));
    const int right = m_units.ToPixelsX(kMainForm.width);
    const int below = m_subtypeTab->y() - 1;
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, below, right, below);
}

void CZarnView::resizeEvent(QResizeEvent*) {
    // The form keeps its layout whatever the size of the frame.
}

}  // namespace zarn
