#include "platform/contrast.h"

#include <algorithm>
#include <cmath>

namespace zarn::platform {

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor Mix(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

}  // namespace

double RelativeLuminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableOn(const QColor& wanted, const QColor& background, double minimum) {
    if (ContrastRatio(wanted, background) >= minimum) return wanted;
    // Toward white over a dark background, toward black over a light one; one
    // of the two always reaches 4.5:1, whatever the background.
    const bool darkBackground = ContrastRatio(Qt::white, background) >= ContrastRatio(Qt::black, background);
    const QColor target = darkBackground ? QColor(Qt::white) : QColor(Qt::black);
    constexpr int kSteps = 20;
    for (int step = 1; step < kSteps; ++step) {
        const QColor shade = Mix(wanted, target, static_cast<double>(step) / kSteps);
        if (ContrastRatio(shade, background) >= minimum) return shade;
    }
    return target;
}

}  // namespace zarn::platform
