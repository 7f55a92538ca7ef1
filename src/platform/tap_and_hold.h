#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>

class QMouseEvent;
class QWidget;

namespace zarn::platform {

// Recognises tap-and-hold on a widget: the left button held down without moving
// for the hold interval. The press is held back until the gesture is decided; a
// release or a move first hands the press to the widget after all, so a short
// tap or a drag behaves as it always does. A recognised hold consumes the press.
class TapAndHold : public QObject {
    Q_OBJECT
public:
    // Watches the mouse events of `surface`.
    explicit TapAndHold(QWidget* surface);
    ~TapAndHold() override;

    // How long a press must last; tests shorten it. Nothing restores the
    // system's press-and-hold interval.
    static void SetHoldInterval(std::optional<std::chrono::milliseconds> interval);
    static std::chrono::milliseconds HoldInterval();

signals:
    // The point where the press began, in the surface's coordinates.
    void recognised(QPoint point);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnPress(QMouseEvent* event);
    void OnHoldElapsed();
    void ReplayPress();

    QWidget* m_surface;
    QTimer m_holdTimer;
    std::unique_ptr<QMouseEvent> m_heldPress;
    bool m_replaying = false;
    bool m_swallowUntilRelease = false;
};

}  // namespace zarn::platform
