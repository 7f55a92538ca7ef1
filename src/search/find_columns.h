#pragma once

#include <array>

class QFontMetrics;

namespace zarn {

// The widths, in pixels of `metrics`, of the widest category, subtype and unit
// name that a search can list, so that the Find dialog can show every row whole.
std::array<int, 3> WidestCatalogueTexts(const QFontMetrics& metrics);

}  // namespace zarn
