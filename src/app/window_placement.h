#pragma once

#include <QRect>
#include <optional>

class QWidget;

namespace zarn {

namespace platform {
class SettingsStore;
}

// Where the main window was and how large, kept beside the remembered
// conversion so that the next start opens the window the same way.
struct WindowPlacement {
    QRect normalGeometry;  // the window's area when neither maximised nor minimised
    bool maximized = false;
};

class WindowPlacementStore {
public:
    explicit WindowPlacementStore(platform::SettingsStore& store);

    void Save(const QWidget& window);
    // The stored placement, or nothing when none is stored, it is damaged, or
    // the window at that place and size would not fit wholly on any screen.
    std::optional<WindowPlacement> Load(QSize minimumSize) const;

private:
    platform::SettingsStore& m_store;
};

}  // namespace zarn
