#include "catalogue/conversion_rules.h"

namespace zarn {

namespace {

// The double nearest 5/9, used as a multiplier.
constexpr double kFiveNinths = 5.0 / 9.0;

double ToKelvin(double v, double code) {
    if (code == 0) return v + 273.15;
    if (code == 1) return (v - 32) * kFiveNinths + 273.15;
    if (code == 2) return v * kFiveNinths;
    if (code == 3) return v * 1.25 + 273.15;
    return v;
}

double FromKelvin(double k, double code) {
    if (code == 0) return k - 273.15;
    if (code == 1) return (k - 273.15) * 1.8 + 32;
    if (code == 2) return k * 1.8;
    if (code == 3) return (k - 273.15) * 0.8;
    return k;
}

}  // namespace

double ConvertLinear(double value, double fromFactor, double toFactor) {
    if (toFactor == 0.0) return 0.0;
    const double ratio = fromFactor / toFactor;
    return ratio * value;
}

double ConvertTemperature(double value, double fromCode, double toCode) {
    return FromKelvin(ToKelvin(value, fromCode), toCode);
}

}  // namespace zarn
