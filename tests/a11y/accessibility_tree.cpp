#include "a11y/accessibility_tree.h"

#include <gtest/gtest.h>

#include <QObject>

namespace zarn::testing_support {

namespace {

bool IsInteractive(const QAccessibleInterface& element) {
    switch (element.role()) {
        case QAccessible::Button:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::EditableText:
        case QAccessible::SpinBox:
        case QAccessible::Slider:
        case QAccessible::ScrollBar:
        case QAccessible::List:
        case QAccessible::ListItem:
        case QAccessible::Tree:
        case QAccessible::TreeItem:
        case QAccessible::Table:
        case QAccessible::Cell:
        case QAccessible::ColumnHeader:
        case QAccessible::PageTab:
        case QAccessible::PageTabList:
        case QAccessible::MenuItem:
        case QAccessible::PopupMenu:
        case QAccessible::ToolBar:
        case QAccessible::Link:
            return true;
        default:
            return element.state().focusable;
    }
}

QString Describe(QAccessibleInterface& element) {
    QString text = QString::number(static_cast<int>(element.role()), 16);
    const QString name = element.text(QAccessible::Name);
    if (!name.isEmpty()) text += QLatin1Char(' ') + name;
    if (const QObject* object = element.object(); object && !object->objectName().isEmpty())
        text += QStringLiteral(" #") + object->objectName();
    return text;
}

void Collect(QAccessibleInterface& element, const QString& path, QStringList& unnamed) {
    if (element.state().invisible) return;
    const QString here =
        path.isEmpty() ? Describe(element) : path + QStringLiteral(" / ") + Describe(element);
    if (IsInteractive(element) && element.text(QAccessible::Name).trimmed().isEmpty()) unnamed << here;
    for (int i = 0; i < element.childCount(); ++i) {
        if (QAccessibleInterface* child = element.child(i)) Collect(*child, here, unnamed);
    }
}

// Null, and a failed test, for an object that assistive technology cannot see.
QAccessibleInterface* ElementOf(QObject& object) {
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(&object);
    if (!element) ADD_FAILURE() << "no accessible element for " << object.objectName().toStdString();
    return element;
}

}  // namespace

QStringList UnnamedInteractiveElements(QObject& root) {
    QStringList unnamed;
    if (QAccessibleInterface* element = ElementOf(root)) Collect(*element, QString(), unnamed);
    return unnamed;
}

QString AccessibleName(QObject& object) {
    QAccessibleInterface* element = ElementOf(object);
    return element ? element->text(QAccessible::Name) : QString();
}

QStringList AccessibleLabels(QObject& object) {
    QStringList labels;
    QAccessibleInterface* element = ElementOf(object);
    if (!element) return labels;
    for (const auto& relation : element->relations(QAccessible::Label))
        labels << relation.first->text(QAccessible::Name);
    return labels;
}

QStringList ChildNames(QObject& object, QAccessible::Role role) {
    QStringList names;
    QAccessibleInterface* element = ElementOf(object);
    if (!element) return names;
    for (int i = 0; i < element->childCount(); ++i) {
        QAccessibleInterface* child = element->child(i);
        if (child && child->role() == role) names << child->text(QAccessible::Name);
    }
    return names;
}

}  // namespace zarn::testing_support
