#include "catalogue/conversion_rules.h"
#include "catalogue/tables/tables.h"

namespace zarn::tables {

namespace {

// The factor is the scale code that the temperature rule reads.
constexpr LiteralRow kTemperatureRows[] = {
    {u"degree Celsius",    kCelsiusScale},
    {u"degree Fahrenheit", kFahrenheitScale},
    {u"degree Rankine",    kRankineScale},
    {u"degree Reaumur",    kReaumurScale},
    {u"kelvin",            kKelvinScale},
};

// Base unit: the mebibyte (2^20 bytes); every size is a power of two.
constexpr KeyedRow kComputerRows[] = {
    {1.1920928955078125e-07},  // bit
    {9.5367431640625e-07},     // byte
    {0.0009765625},            // kibibyte
    {1},                       // mebibyte
    {1024},                    // gibibyte
    {1048576},                 // tebibyte
    {1073741824},              // pebibyte
};

// Base unit: the kilometer.
constexpr KeyedRow kAstronomicalRows[] = {
    {0.001},          // meter
    {1},              // kilometer
    {1.609344},       // mile
    {149598073},      // astronomical unit
    {9460753090819},  // light year
    {30.85678},       // picoparsec
};

// Base unit: the lux.
constexpr LiteralRow kIlluminanceRows[] = {
    {u"Footcandle", 10.7639104},
    {u"Lumen / cm\u00B2", 10000},
    {u"Lumen / ft\u00B2", 10.7639104},
    {u"Lumen / m\u00B2", 1},
    {u"Lux", 1},
    {u"Phot", 10000},  // a lumen per square centimeter (GNU units: phot = 1e4 lux)
    {u"Nox", 0.001},   // a millilux (GNU units: nox = 1e-3 lux)
    {u"Meter Candle", 1},
};

// Base unit: the nit (candela per square meter).
constexpr LiteralRow kLuminanceRows[] = {
    {u"Nit", 1},
    {u"Stilb", 10000},
    {u"Lambert", 3183.098862},
    {u"Footlambert", 3.4262591},
    {u"Candela / m\u00B2", 1},
    {u"Candela / cm\u00B2", 10000},       // the stilb
    {u"Candela / ft\u00B2", 10.7639104},  // 1 / 0.09290304, as for the lumen per square foot
    {u"Candela / in\u00B2", 1550.0031},   // 1 / 0.00064516 (GNU units: cd/in^2)
};

// Base unit: the hertz; angular rates count full turns per second.
constexpr KeyedRow kFrequencyRows[] = {
    {1},                        // cycle/second
    {7.716049382716049e-07},    // degree/hour
    {4.6296296296296294e-05},   // degree/minute
    {0.002777777777777778},     // degree/second
    {1},                        // hertz
    {4.420970662129218e-05},    // radian/hour
    {0.002652582373823553},     // radian/minute
    {0.15915494327375637},      // radian/second
    {0.0002777777777777778},    // revolution/hour
    {0.016666666666666666},     // revolution/minute
    {1},                        // revolution/second
    {0.001},                    // millihertz
    {1e-12},                    // picohertz
    {1000},                     // kilohertz
    {1000000},                  // megahertz
    {1000000000},               // gigahertz
    {1000000000000},            // terahertz
};

}  // namespace

const UnitTable kTemperature{.literal = kTemperatureRows};
const UnitTable kComputer{.keyed = kComputerRows, .firstKey = 164};
const UnitTable kAstronomical{.keyed = kAstronomicalRows, .firstKey = 158};
const UnitTable kIlluminance{.literal = kIlluminanceRows};
const UnitTable kLuminance{.literal = kLuminanceRows};
const UnitTable kFrequency{.keyed = kFrequencyRows, .firstKey = 312};

}  // namespace zarn::tables
