#pragma once

#include <span>
#include <string_view>

namespace zarn::platform {

// Where a control sits in its dialog's grid: the templates give the
// arrangement and the order of the controls, the layout gives the pixels.
struct GridCell {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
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
// Static texts the user can select and copy
inline constexpr unsigned kSelectable = 1u << 7;
}  // namespace style

inline constexpr int kNoControlId = -1;

struct ControlTemplate {
    int id = kNoControlId;
    const char* objectName = "";  // how tests and the program find the control
    ControlClass controlClass = ControlClass::Static;
    std::u16string_view text;
    GridCell cell;
    unsigned styles = 0;
    // What a screen reader announces for the control; empty: its text.
    std::u16string_view accessibleName;
    // For a static text, the control it labels.
    int labelFor = kNoControlId;
};

struct DialogTemplate {
    std::span<const ControlTemplate> controls;
    // The rows that share the extra height equally, and the column that takes
    // the extra width.
    std::span<const int> growingRows;
    int growingColumn = 0;
};

}  // namespace zarn::platform
