#include "platform/tab_control.h"

#include <QEvent>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

namespace zarn::platform {

TabControl::TabControl(QWidget* parent) : QWidget(parent), m_tabBar(new QTabBar(this)) {
    m_tabBar->setObjectName(QStringLiteral("tabBar"));
    m_tabBar->setDrawBase(false);
    m_tabBar->setExpanding(false);
    m_tabBar->setUsesScrollButtons(true);
    m_tabBar->setElideMode(Qt::ElideNone);
    // The bar's own signal fires for inserted and removed tabs too; those
    // changes are made with the signal blocked, so what gets through is the user's.
    connect(m_tabBar, &QTabBar::currentChanged, this, &TabControl::selectionChangedByUser);
    AddTabKeys();
}

void TabControl::AddTabKeys() {
    // The desktop's keys for the next and the previous tab, wherever the focus
    // is under the tabs; the arrow keys work on the focused row of tabs itself.
    const auto add = [this](QList<QKeySequence> keys, int step) {
        for (const QKeySequence& key : keys) {
            auto* shortcut = new QShortcut(key, this);
            shortcut->setContext(Qt::WidgetWithChildrenShortcut);
            connect(shortcut, &QShortcut::activated, this, [this, step] { StepTab(step); });
        }
    };
    add({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
    // Shift turns Tab into Backtab, which the shortcuts still know as Shift+Tab.
    add({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)}, -1);
}

void TabControl::StepTab(int step) {
    const int tabs = m_tabBar->count();
    if (tabs < 2) return;
    // From the last tab on to the first, and back.
    m_tabBar->setCurrentIndex((m_tabBar->currentIndex() + step + tabs) % tabs);
}

void TabControl::InsertItem(int index, const QString& caption) {
    const QSignalBlocker blocker(m_tabBar);
    m_tabBar->insertTab(index, caption);
    m_tabBar->resize(width(), m_tabBar->sizeHint().height());
    updateGeometry();
    update();
}

void TabControl::DeleteAllItems() {
    const QSignalBlocker blocker(m_tabBar);
    while (m_tabBar->count() > 0) m_tabBar->removeTab(m_tabBar->count() - 1);
    update();
}

int TabControl::GetCount() const { return m_tabBar->count(); }

QString TabControl::GetText(int index) const { return m_tabBar->tabText(index); }

int TabControl::GetCurSel() const { return m_tabBar->currentIndex(); }

void TabControl::SetCurSel(int index) {
    const QSignalBlocker blocker(m_tabBar);
    m_tabBar->setCurrentIndex(index);
}

QRect TabControl::DisplayArea() const {
    const int top = m_tabBar->sizeHint().height();
    return QRect(0, top, width(), std::max(0, height() - top));
}

QRect TabControl::PageArea() const {
    // 2 pixels inside either side and 1 above the bottom, clear of the frame.
    const QRect area = DisplayArea();
    return QRect(2, area.top(), std::max(0, width() - 4), std::max(0, area.height() - 1));
}

QSize TabControl::SizeAround(QSize (QWidget::*pageHint)() const) const {
    QSize pages(0, 0);
    for (const QWidget* page : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (page != m_tabBar) pages = pages.expandedTo((page->*pageHint)());
    const QSize bar = m_tabBar->sizeHint();
    return {std::max(bar.width(), pages.width() + 4), bar.height() + pages.height() + 1};
}

QSize TabControl::sizeHint() const { return SizeAround(&QWidget::sizeHint); }

QSize TabControl::minimumSizeHint() const { return SizeAround(&QWidget::minimumSizeHint); }

bool TabControl::event(QEvent* event) {
    // A window under the tabs came, went or changed its needs: so do the control's.
    const QEvent::Type type = event->type();
    if (type == QEvent::ChildAdded || type == QEvent::ChildRemoved || type == QEvent::LayoutRequest)
        updateGeometry();
    return QWidget::event(event);
}

void TabControl::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = DisplayArea();
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = m_tabBar->size();
    frame.tabBarRect = m_tabBar->geometry();
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

void TabControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_tabBar->setGeometry(0, 0, width(), m_tabBar->sizeHint().height());
}

}  // namespace zarn::platform
