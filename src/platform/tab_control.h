#pragma once

#include <QWidget>

class QTabBar;

namespace zarn::platform {

// One row of tabs along the top over a framed area. The windows shown under the
// tabs are the control's children, which their owner places, shows and hides.
//
// Changes made by the program raise no notification; a tab chosen by the user
// with the mouse or the keyboard raises selectionChangedByUser. Ctrl+Tab and
// Ctrl+Page Down choose the next tab, Ctrl+Shift+Tab and Ctrl+Page Up the
// previous one, from anywhere in the control.
class TabControl : public QWidget {
    Q_OBJECT
public:
    explicit TabControl(QWidget* parent = nullptr);

    // Inserts a tab with a caption (and no image) at `index`.
    void InsertItem(int index, const QString& caption);
    void DeleteAllItems();
    int GetCount() const;
    QString GetText(int index) const;

    // The selected tab, or -1 when there is none.
    int GetCurSel() const;
    void SetCurSel(int index);

    // The area under the row of tabs, in the control's coordinates.
    QRect DisplayArea() const;
    // Where a window under the tabs goes: inside the frame of the display area.
    QRect PageArea() const;

    // Room for every tab and for the windows under the tabs at their own sizes.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void selectionChangedByUser();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void AddTabKeys();
    void StepTab(int step);
    // The tab row over the windows under the tabs, each measured by `pageHint`.
    QSize SizeAround(QSize (QWidget::*pageHint)() const) const;

    QTabBar* m_tabBar;
};

}  // namespace zarn::platform
