#pragma once

#include <filesystem>

#include "search/conversion_finder.h"

namespace zarn {

// Finds a conversion with the Find dialog, run modally over the view's window,
// searching the index in `indexFolder`. Each search gets a new dialog, so
// nothing carries over from one to the next.
class FindDialogFinder : public ConversionFinder {
public:
    explicit FindDialogFinder(std::filesystem::path indexFolder);
    std::optional<FoundConversion> Find(QWidget* view) override;

private:
    std::filesystem::path m_indexFolder;
};

}  // namespace zarn
