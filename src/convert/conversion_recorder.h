#pragma once

namespace zarn {

// Told when the user picks another unit, so that the conversion can be
// remembered for the next start (the main view implements it).
class ConversionRecorder {
public:
    virtual ~ConversionRecorder() = default;
    virtual void SaveLastConversion() = 0;
};

}  // namespace zarn
