#include "app/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <algorithm>

#include "platform/settings_store.h"

namespace zarn {

namespace {

const QString kKeyPath = QStringLiteral("Window");
const QString kGeometry = QStringLiteral("geometry");
const QString kMaximized = QStringLiteral("maximized");

// "x y width height"
QString GeometryText(const QRect& rect) {
    return QStringLiteral("%1 %2 %3 %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

std::optional<QRect> ParseGeometry(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() != 4) return std::nullopt;
    int numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts[i].toInt(&ok);
        if (!ok) return std::nullopt;
    }
    return QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

bool FitsOnAScreen(const QRect& rect) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&rect](const QScreen* screen) { return screen->geometry().contains(rect); });
}

}  // namespace

WindowPlacementStore::WindowPlacementStore(platform::SettingsStore& store) : m_store(store) {}

void WindowPlacementStore::Save(const QWidget& window) {
    const bool maximized = window.isMaximized();
    const QRect normal = maximized || window.isMinimized() ? window.normalGeometry() : window.geometry();
    m_store.WriteStrings(kKeyPath, {{kGeometry, GeometryText(normal)},
                                    {kMaximized, maximized ? QStringLiteral("1") : QStringLiteral("0")}});
}

std::optional<WindowPlacement> WindowPlacementStore::Load(QSize minimumSize) const {
    const std::optional<QString> text = m_store.ReadString(kKeyPath, kGeometry);
    if (!text) return std::nullopt;
    const std::optional<QRect> geometry = ParseGeometry(*text);
    // A screen that was unplugged or made smaller would leave the window, or a
    // part of it, where nobody can see it.
    if (!geometry || geometry->width() < minimumSize.width() || geometry->height() < minimumSize.height() ||
        !FitsOnAScreen(*geometry))
        return std::nullopt;
    return WindowPlacement{*geometry, m_store.ReadString(kKeyPath, kMaximized) == QStringLiteral("1")};
}

}  // namespace zarn
