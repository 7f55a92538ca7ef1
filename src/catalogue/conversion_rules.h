#pragma once

namespace zarn {

// The scale codes that Temperature rows carry in their factor field: a code
// names a scale, it is no size, so the rows are not ordered by it.
inline constexpr double kCelsiusScale = 0;
inline constexpr double kFahrenheitScale = 1;
inline constexpr double kRankineScale = 2;
inline constexpr double kReaumurScale = 3;
inline constexpr double kKelvinScale = 4;

// value × (from ÷ to): the ratio first, then the value; a target factor of 0 gives 0.
double ConvertLinear(double value, double fromFactor, double toFactor);

// Converts between the scales above, always through kelvin; a code that names
// no scale reads as kelvin.
double ConvertTemperature(double value, double fromCode, double toCode);

}  // namespace zarn
