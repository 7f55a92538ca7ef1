#pragma once

#include <QWidget>
#include <map>

#include "platform/dialog_template.h"

class QGridLayout;

namespace zarn::platform {

// A dialog built from a template: its controls are created in template order
// (which is also their tab order, unless the dialog sets another), laid out in
// the template's grid so that they follow the dialog's size and font, named
// for assistive technology, and found again by id.
class Dialog : public QWidget {
    Q_OBJECT
public:
    Dialog(const DialogTemplate& resource, QWidget* parent);

    // Builds the controls and runs OnInitDialog, returning its answer. Call once.
    bool Create();

    QWidget* GetDlgItem(int id) const;
    template <typename Control>
    Control* Item(int id) const {
        return qobject_cast<Control*>(GetDlgItem(id));
    }

protected:
    // Makes the widget for one control; a dialog overrides it for controls of its
    // own classes and leaves the rest to the default (label, edit field, list box).
    virtual QWidget* CreateControl(const ControlTemplate& control);
    virtual bool OnInitDialog() { return true; }

private:
    void ApplyStyles(QWidget* widget, const ControlTemplate& control) const;
    bool InGrowingRow(const ControlTemplate& control) const;

    const DialogTemplate& m_template;
    QGridLayout* m_layout;
    std::map<int, QWidget*> m_controls;
};

}  // namespace zarn::platform
