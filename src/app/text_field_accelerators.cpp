#include "app/text_field_accelerators.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <array>

#include "platform/edit_field.h"

namespace zarn {

namespace {

enum class Edit { Undo, Cut, Copy, Paste };

struct EditKey {
    QKeyCombination keys;
    Edit edit;
};

constexpr std::array<EditKey, 8> kEditKeys = {{
    {Qt::CTRL | Qt::Key_Z, Edit::Undo},
    {Qt::ALT | Qt::Key_Backspace, Edit::Undo},
    {Qt::CTRL | Qt::Key_X, Edit::Cut},
    {Qt::SHIFT | Qt::Key_Delete, Edit::Cut},
    {Qt::CTRL | Qt::Key_C, Edit::Copy},
    {Qt::CTRL | Qt::Key_Insert, Edit::Copy},
    {Qt::CTRL | Qt::Key_V, Edit::Paste},
    {Qt::SHIFT | Qt::Key_Insert, Edit::Paste},
}};

const EditKey* FindEditKey(const QKeyEvent& event) {
    // The keypad flag says where a key is, not which key it is.
    const auto modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const QKeyCombination pressed(modifiers, static_cast<Qt::Key>(event.key()));
    for (const EditKey& key : kEditKeys) {
        if (key.keys == pressed) return &key;
    }
    return nullptr;
}

void Apply(platform::EditField& field, Edit edit) {
    switch (edit) {
        case Edit::Undo:
            field.Undo();
            break;
        case Edit::Cut:
            field.Cut();
            break;
        case Edit::Copy:
            field.Copy();
            break;
        case Edit::Paste:
            field.Paste();
            break;
    }
}

}  // namespace

TextFieldAccelerators::TextFieldAccelerators(QWidget* frame) : QObject(frame), m_frame(frame) {
    // Keys go to the field with the focus, which the frame does not know in
    // advance: pages and their fields come and go with the category.
    qApp->installEventFilter(this);
}

bool TextFieldAccelerators::eventFilter(QObject* watched, QEvent* event) {
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (!isKey) return false;
    auto* field = qobject_cast<platform::EditField*>(watched);
    if (!field || field->window() != m_frame) return false;
    const EditKey* key = FindEditKey(*static_cast<QKeyEvent*>(event));
    if (!key) return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Claims the key for the field, ahead of any shortcut of the window.
        event->accept();
        return true;
    }
    Apply(*field, key->edit);
    return true;
}

}  // namespace zarn
