#pragma once

#include <span>
#include <string_view>

namespace zarn::platform {

// A rectangle in dialog units: horizontal units are quarters of the dialog
// font's average character width, vertical units eighths of its height.
struct DialogRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class ControlClass { Static, Edit, ListBox };

// Control styles, as a template lists them.
namespace style {
inline constexpr unsigned kTabStop = 1u << 0;
inline constexpr unsigned kBorder = 1u << 1;
inline constexpr unsigned kVerticalScroll = 1u << 2;
// Edit fields
inline constexpr unsigned kWantReturn = 1u << 3;
inline constexpr unsigned kAutoHorizontalScroll = 1u << 4;
inline constexpr unsigned kReadOnly = 1u << 5;
// Static texts: left-aligned unless centred
inline constexpr unsigned kCenter = 1u << 6;
}  // namespace style

inline constexpr int kNoControlId = -1;

struct ControlTemplate {
    int id = kNoControlId;
    const char* objectName = "";  // how tests and the program find the control
    ControlClass controlClass = ControlClass::Static;
    std::u16string_view text;
    DialogRect rect;
    unsigned styles = 0;
    // What a screen reader announces for the control; empty: its text.
    std::u16string_view accessibleName;
    // For a static text, the control it labels.
    int labelFor = kNoControlId;
};

struct DialogTemplate {
    std::u16string_view fontName;
    int fontPointSize = 0;
    int width = 0;
    int height = 0;
    std::span<const ControlTemplate> controls;
};

}  // namespace zarn::platform
