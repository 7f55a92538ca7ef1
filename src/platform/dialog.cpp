#include "platform/dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/edit_field.h"
#include "platform/list_box.h"
#include "platform/qt_strings.h"

namespace zarn::platform {

namespace {

bool Has(const ControlTemplate& control, unsigned style) { return (control.styles & style) != 0; }

}  // namespace

Dialog::Dialog(const DialogTemplate& resource, QWidget* parent)
    : QWidget(parent), m_template(resource), m_layout(new QGridLayout(this)) {
    // A little room between the controls and whatever frames the dialog.
    m_layout->setContentsMargins(4, 4, 4, 4);
}

bool Dialog::Create() {
    std::vector<std::pair<QLabel*, int>> labels;
    for (const ControlTemplate& control : m_template.controls) {
        QWidget* widget = CreateControl(control);
        if (!widget) continue;
        widget->setParent(this);
        widget->setObjectName(QString::fromLatin1(control.objectName));
        ApplyStyles(widget, control);
        if (!control.accessibleName.empty()) widget->setAccessibleName(ToQString(control.accessibleName));
        m_layout->addWidget(widget, control.cell.row, control.cell.column, control.cell.rowSpan,
                            control.cell.columnSpan);
        if (control.id != kNoControlId) m_controls[control.id] = widget;
        if (auto* label = qobject_cast<QLabel*>(widget); label && control.labelFor != kNoControlId)
            labels.emplace_back(label, control.labelFor);
    }
    for (const int row : m_template.growingRows) m_layout->setRowStretch(row, 1);
    m_layout->setColumnStretch(m_template.growingColumn, 1);
    // A label names its buddy for assistive technology; the buddy may come later in the template.
    for (const auto& [label, id] : labels) label->setBuddy(GetDlgItem(id));
    return OnInitDialog();
}

QWidget* Dialog::GetDlgItem(int id) const {
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}

QWidget* Dialog::CreateControl(const ControlTemplate& control) {
    switch (control.controlClass) {
        case ControlClass::Static:
            return new QLabel;
        case ControlClass::Edit:
            return new EditField;
        case ControlClass::ListBox:
            return new ListBox;
    }
    return nullptr;
}

bool Dialog::InGrowingRow(const ControlTemplate& control) const {
    return std::find(m_template.growingRows.begin(), m_template.growingRows.end(), control.cell.row) !=
           m_template.growingRows.end();
}

void Dialog::ApplyStyles(QWidget* widget, const ControlTemplate& control) const {
    widget->setFocusPolicy(Has(control, style::kTabStop) ? Qt::StrongFocus : Qt::ClickFocus);

    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setFocusPolicy(Qt::NoFocus);
        label->setTextFormat(Qt::PlainText);
        label->setText(ToQString(control.text));
        // A label beside a list stands at the list's top; beside a field, in
        // line with its text.
        const Qt::Alignment horizontal = Has(control, style::kCenter) ? Qt::AlignHCenter : Qt::AlignLeft;
        label->setAlignment(horizontal | (InGrowingRow(control) ? Qt::AlignTop : Qt::AlignVCenter));
        if (Has(control, style::kSelectable)) {
            label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            label->setFocusPolicy(Has(control, style::kTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
        }
    } else if (auto* edit = qobject_cast<EditField*>(widget)) {
        edit->setPlainText(ToQString(control.text));
        edit->SetAcceptsReturn(Has(control, style::kWantReturn));
        edit->setLineWrapMode(Has(control, style::kAutoHorizontalScroll) ? QPlainTextEdit::NoWrap
                                                                         : QPlainTextEdit::WidgetWidth);
        edit->SetReadOnly(Has(control, style::kReadOnly));
        if (!Has(control, style::kBorder)) edit->setFrameShape(QFrame::NoFrame);
    } else if (auto* list = qobject_cast<ListBox*>(widget)) {
        if (!Has(control, style::kBorder)) list->setFrameShape(QFrame::NoFrame);
        list->setVerticalScrollBarPolicy(Has(control, style::kVerticalScroll) ? Qt::ScrollBarAsNeeded
                                                                              : Qt::ScrollBarAlwaysOff);
    }
}

}  // namespace zarn::platform
