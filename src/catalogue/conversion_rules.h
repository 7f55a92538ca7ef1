#pragma once

namespace zarn {

// value × (from ÷ to): the ratio first, then the value; a target factor of 0 gives 0.
double ConvertLinear(double value, double fromFactor, double toFactor);

// Converts between the scales 0 Celsius, 1 Fahrenheit, 2 Rankine, 3 Reaumur and
// kelvin (any other code) always through kelvin.
double ConvertTemperature(double value, double fromCode, double toCode);

}  // namespace zarn
