#include "search/find_dlg.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "platform/context_menu_key.h"
#include "platform/input_panel.h"
#include "platform/list_view.h"
#include "platform/message_box.h"
#include "platform/qt_strings.h"
#include "platform/wait_cursor.h"
#include "search/find_columns.h"
#include "search/word_search.h"

namespace zarn {

namespace {

using resources::kFindDialog;

QPushButton* MakeButton(QStringView text, const char* objectName, QWidget* parent) {
    auto* button = new QPushButton(text.toString(), parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setEnabled(false);
    return button;
}

}  // namespace

CFindDlg::CFindDlg(QWidget* parent, std::filesystem::path indexFolder)
    : QDialog(parent), m_indexFolder(std::move(indexFolder)) {
    setObjectName(QStringLiteral("IDD_FIND"));
    setWindowTitle(kFindDialog.caption.toString());
    CreateControls();
    OnInitDialog();
}

CFindDlg::~CFindDlg() = default;

void CFindDlg::CreateControls() {
    // Created in the template's order, which is also the tab order.
    auto* label = new QLabel(kFindDialog.findLabelText.toString(), this);

    m_editFind = new QLineEdit(this);
    m_editFind->setObjectName(QStringLiteral("IDC_FIND_EDIT"));
    m_editFind->setAccessibleName(kFindDialog.findEditName.toString());
    label->setBuddy(m_editFind);
    m_editFind->installEventFilter(this);
    connect(m_editFind, &QLineEdit::textChanged, this, &CFindDlg::OnFindUpdate);

    m_btnFind = MakeButton(kFindDialog.findButtonText, "IDC_FIND", this);
    // Return in the edit runs the search while it is enabled.
    m_btnFind->setDefault(true);
    connect(m_btnFind, &QPushButton::clicked, this, &CFindDlg::OnFind);

    m_btnGoto = MakeButton(kFindDialog.gotoButtonText, "IDC_GOTO", this);
    connect(m_btnGoto, &QPushButton::clicked, this, &CFindDlg::OnGoto);

    m_list = new platform::ListView(this);
    m_list->setObjectName(QStringLiteral("IDC_RESULT_LIST"));
    m_list->setAccessibleName(kFindDialog.resultListName.toString());
    connect(m_list, &platform::ListView::selectionChangedByUser, this, &CFindDlg::OnListSelectionChanged);
    // Return in the list chooses the selected row, as Goto would.
    connect(m_list, &platform::ListView::returnPressed, this, &CFindDlg::OnGoto);
    // So does a double click on a row, as in any desktop list of choices.
    connect(m_list, &QAbstractItemView::doubleClicked, this, &CFindDlg::OnGoto);
    LayOutControls(label);
}

void CFindDlg::LayOutControls(QWidget* findLabel) {
    // The Find row on top, its edit taking the row's extra width; the list
    // fills the rest.
    auto* findRow = new QHBoxLayout;
    findRow->addWidget(findLabel);
    findRow->addWidget(m_editFind, 1);
    findRow->addWidget(m_btnFind);
    findRow->addWidget(m_btnGoto);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(findRow);
    layout->addWidget(m_list, 1);
}

void CFindDlg::OnInitDialog() {
    // The Category and SubType columns as wide as their widest texts, the Unit
    // column taking the rest; the dialog opens wide enough for the widest unit
    // name, and every column can still be resized.
    const std::array<int, 3> widest = WidestCatalogueTexts(m_list->fontMetrics());
    const int padding = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) +
                        2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, m_list);
    int columns = 0;
    for (int column = 0; column < static_cast<int>(widest.size()); ++column) {
        const QString header = kFindDialog.columnHeaders[static_cast<std::size_t>(column)].toString();
        const int width = std::max(widest[static_cast<std::size_t>(column)],
                                   m_list->header()->fontMetrics().horizontalAdvance(header)) +
                          padding;
        m_list->InsertColumn(column, header, width);
        columns += width;
    }
    m_list->header()->setStretchLastSection(true);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    const int listWidth = columns + scrollBar + 2 * m_list->frameWidth();
    const QMargins margins = layout()->contentsMargins();
    resize(std::max(sizeHint().width(), listWidth + margins.left() + margins.right()), sizeHint().height());
    m_editFind->setFocus();
}

bool CFindDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_editFind && event->type() == QEvent::KeyPress &&
        platform::IsContextMenuKey(*static_cast<QKeyEvent*>(event))) {
        platform::RequestKeyboardContextMenu(*m_editFind);
        return true;
    }
    const bool focusIn = event->type() == QEvent::FocusIn;
    if (watched == m_editFind && (focusIn || event->type() == QEvent::FocusOut)) {
        // A popup closing hands the focus back, which is no new focus. A dialog
        // being shown announces the focus of its edit before the window system
        // does; the edit gains it once.
        const bool popup = static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason;
        if (!popup && focusIn != m_bFindFocused) {
            m_bFindFocused = focusIn;
            if (focusIn)
                OnFindSetFocus();
            else
                OnFindKillFocus();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CFindDlg::OnFindSetFocus() {
    platform::RequestInputPanel(m_editFind, platform::InputPanelRequest::Up);
    m_editFind->selectAll();
}

void CFindDlg::OnFindKillFocus() {
    platform::RequestInputPanel(m_editFind, platform::InputPanelRequest::Down);
}

void CFindDlg::OnFindUpdate() {
    m_strFind = m_editFind->text().trimmed();
    m_btnFind->setEnabled(!m_strFind.isEmpty());
}

void CFindDlg::OnFind() {
    platform::RequestInputPanel(m_editFind, platform::InputPanelRequest::ForcedDown);
    repaint();
    {
        const platform::WaitCursor waitCursor;
        if (m_index.IsOpen() || m_index.Open(m_indexFolder)) {
            ListMatches();
        }
    }
    if (!m_index.IsOpen()) {
        // The list and Goto stay as they were; the next search tries again.
        platform::ShowStopMessage(this, platform::ToQString(kIndexUnusableMessage),
                                  resources::kIndexUnusableCaption.toString());
        FocusFindEdit();
        return;
    }
    if (m_list->GetCount() > 0) {
        m_list->SetCurSel(0);
        m_list->setFocus();
        m_btnGoto->setEnabled(true);
    } else {
        platform::ShowStopMessage(this, platform::ToQString(kNothingFoundMessage),
                                  resources::kNothingFoundCaption.toString());
        FocusFindEdit();
        m_btnGoto->setEnabled(false);
    }
}

void CFindDlg::ListMatches() {
    m_strFind = m_editFind->text();
    m_list->DeleteAllItems();
    // Not hidden while it fills, which would move a focus it holds elsewhere;
    // suspending its painting keeps the rows from showing one by one just the same.
    const bool updates = m_list->updatesEnabled();
    m_list->setUpdatesEnabled(false);
    for (const FoundUnit& found : SearchUnits(m_index, platform::ToU16String(m_strFind))) {
        const int row = m_list->InsertItem(platform::ToQString(found.category));
        m_list->SetText(row, 1, platform::ToQString(found.subtype));
        m_list->SetText(row, 2, platform::ToQString(found.unit));
    }
    m_list->setUpdatesEnabled(updates);
}

void CFindDlg::FocusFindEdit() {
    // Focus given to the widget that holds it raises no focus event.
    if (m_editFind->hasFocus())
        OnFindSetFocus();
    else
        m_editFind->setFocus(Qt::OtherFocusReason);
}

void CFindDlg::OnGoto() {
    const int row = m_list->GetCurSel();
    if (row < 0) return;
    m_strGotoCategory = m_list->GetText(row, 0);
    m_strGotoSubType = m_list->GetText(row, 1);
    m_strGotoUnit = m_list->GetText(row, 2);
    done(IDGOTO);
}

void CFindDlg::OnListSelectionChanged() { m_btnGoto->setEnabled(m_list->GetCurSel() >= 0); }

void CFindDlg::paintEvent(QPaintEvent*) {
    // A rule under the row of the Find controls, across the dialog.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 0));
    const int y = m_list->y() - 1;
    painter.drawLine(0, y, width(), y);
}

}  // namespace zarn
