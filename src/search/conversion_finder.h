#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace zarn {

// The row the user chose in the Find dialog with Goto.
struct FoundConversion {
    QString category;
    QString subtype;
    QString unit;
};

// Runs the Find dialog for the main view's Find Conversion command.
class ConversionFinder {
public:
    virtual ~ConversionFinder() = default;
    // Nothing when the dialog ended in any other way than Goto.
    virtual std::optional<FoundConversion> Find(QWidget* view) = 0;
};

}  // namespace zarn
