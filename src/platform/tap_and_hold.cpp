#include "platform/tap_and_hold.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

namespace zarn::platform {

namespace {

std::optional<std::chrono::milliseconds>& IntervalOverride() {
    static std::optional<std::chrono::milliseconds> interval;
    return interval;
}

}  // namespace

TapAndHold::TapAndHold(QWidget* surface) : QObject(surface), m_surface(surface) {
    m_holdTimer.setSingleShot(true);
    connect(&m_holdTimer, &QTimer::timeout, this, &TapAndHold::OnHoldElapsed);
    surface->installEventFilter(this);
}

TapAndHold::~TapAndHold() = default;

void TapAndHold::SetHoldInterval(std::optional<std::chrono::milliseconds> interval) {
    IntervalOverride() = interval;
}

std::chrono::milliseconds TapAndHold::HoldInterval() {
    if (IntervalOverride()) return *IntervalOverride();
    return std::chrono::milliseconds(QGuiApplication::styleHints()->mousePressAndHoldInterval());
}

bool TapAndHold::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_surface || m_replaying) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            return OnPress(static_cast<QMouseEvent*>(event));
        case QEvent::MouseMove:
            if (m_heldPress) {
                const QPoint moved = static_cast<QMouseEvent*>(event)->position().toPoint() -
                                     m_heldPress->position().toPoint();
                if (moved.manhattanLength() < QApplication::startDragDistance()) return true;
                ReplayPress();
                return false;
            }
            return m_swallowUntilRelease;
        case QEvent::MouseButtonRelease:
            if (m_heldPress) {
                ReplayPress();
                return false;
            }
            if (m_swallowUntilRelease) {
                m_swallowUntilRelease = false;
                return true;
            }
            return false;
        default:
            return false;
    }
}

bool TapAndHold::OnPress(QMouseEvent* event) {
    m_swallowUntilRelease = false;
    if (m_heldPress) ReplayPress();  // another button joined in: no gesture
    if (event->button() != Qt::LeftButton) return false;
    m_heldPress.reset(static_cast<QMouseEvent*>(event->clone()));
    m_holdTimer.start(HoldInterval());
    return true;
}

void TapAndHold::OnHoldElapsed() {
    if (!m_heldPress) return;
    const QPoint point = m_heldPress->position().toPoint();
    m_heldPress.reset();
    m_swallowUntilRelease = true;
    emit recognised(point);
}

void TapAndHold::ReplayPress() {
    m_holdTimer.stop();
    const std::unique_ptr<QMouseEvent> press = std::move(m_heldPress);
    m_replaying = true;
    QCoreApplication::sendEvent(m_surface, press.get());
    m_replaying = false;
}

}  // namespace zarn::platform
