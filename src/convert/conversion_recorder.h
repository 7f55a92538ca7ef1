#pragma once

namespace zarn {

// Told when the user picks other units, so that the conversion can be
// remembered for the next start (the main view implements it, and keeps it
// only while Remember Last Conversion is on).
class ConversionRecorder {
public:
    virtual ~ConversionRecorder() = default;
    virtual void RecordConversion() = 0;
};

}  // namespace zarn
