#pragma once

#include <QRect>

#include "platform/dialog_template.h"

class QFont;

namespace zarn::platform {

// Converts dialog units to pixels from a dialog font, so that a form keeps its
// proportions in any font: the average width of the 52 Latin letters and the
// font height are the base units; x = units * width / 4 and y = units * height
// / 8, rounded.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    DialogUnits(int baseWidth, int baseHeight);

    int BaseWidth() const { return m_baseWidth; }
    int BaseHeight() const { return m_baseHeight; }

    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    QRect ToPixels(const DialogRect& rect) const;

private:
    int m_baseWidth;
    int m_baseHeight;
};

}  // namespace zarn::platform
