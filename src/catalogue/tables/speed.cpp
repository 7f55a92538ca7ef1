#include "catalogue/tables/tables.h"

namespace zarn::tables {

namespace {

// Base unit meter/second.
constexpr LiteralRow kSpeedBasicRows[] = {
    {u"centimeter/second",           0.01},
    {u"foot/second",                 0.3048},
    {u"inch/second",                 0.025400000000000002},  // the length tables' inch, 0.3048 / 12 in doubles
    {u"kilometer/hour",              0.2777777777777778},
    {u"kilometer/second",            1000},
    {u"knot",                        0.5144444444444445},
    {u"mach (speed of sound [air])", 330},
    {u"meter/second",                1},
    {u"mile/hour (mph)",             0.44704},
    {u"mile/second",                 1609.344},
    {u"millimeter/second",           0.001},
    {u"speed of light [vacuum]",     299792458},
};

// Base unit meter/second, also benz.
constexpr LiteralRow kSpeedAdvancedRows[] = {
    {u"benz",                       1},
    {u"centimeter/day",             1e-2 / 86400.0},
    {u"centimeter/hour",            1e-2 / 3600.0},
    {u"centimeter/minute",          1e-2 / 60.0},
    {u"centimeter/second",          1e-2},
    {u"dekameter/day",              1e1 / 86400.0},
    {u"dekameter/hour",             1e1 / 3600.0},
    {u"dekameter/minute",           1e1 / 60.0},
    {u"dekameter/second",           1e1},
    {u"foot/day",                   0.3048 / 86400.0},
    {u"foot/hour",                  0.3048 / 3600.0},
    {u"foot/minute",                0.3048 / 60.0},
    {u"foot/second",                0.3048},
    {u"furlong/day [survey]",       201.1684 / 86400.0},
    {u"furlong/fortnight [survey]", 201.1684 / 1209600.0},
    {u"furlong/hour [survey]",      201.1684 / 3600.0},
    {u"furlong/minute [survey]",    201.1684 / 60.0},
    {u"furlong/second [survey]",    201.1684},
    {u"hectometer/day",             1e2 / 86400.0},
    {u"hectometer/hour",            1e2 / 3600.0},
    {u"hectometer/minute",          1e2 / 60.0},
    {u"hectometer/second",          1e2},
    {u"inch/day",                   0.025400000000000002 / 86400.0},  // the inch above, kept for the same results
    {u"inch/hour",                  0.025400000000000002 / 3600.0},
    {u"inch/minute",                0.025400000000000002 / 60.0},
    {u"inch/second",                0.025400000000000002},
    {u"kilometer/day",              1e3 / 86400.0},
    {u"kilometer/hour",             1e3 / 3600.0},
    {u"kilometer/minute",           1e3 / 60.0},
    {u"kilometer/second",           1e3},
    {u"knot",                       0.5144444444444445},
    {u"league/day [statute]",       4828.0417 / 86400.0},
    {u"league/hour [statute]",      4828.0417 / 3600.0},
    {u"league/minute [statute]",    4828.0417 / 60.0},
    {u"league/second [statute]",    4828.0417},
    {u"mach",                       330},
    {u"megameter/day",              1e6 / 86400.0},
    {u"megameter/hour",             1e6 / 3600.0},
    {u"megameter/minute",           1e6 / 60.0},
    {u"megameter/second",           1e6},
    {u"meter/day",                  1 / 86400.0},
    {u"meter/hour",                 1 / 3600.0},
    {u"meter/minute",               1 / 60.0},
    {u"meter/second",               1},
    {u"mile/day",                   1609.344 / 86400.0},
    {u"mile/hour",                  1609.344 / 3600.0},
    {u"mile/minute",                1609.344 / 60.0},
    {u"mile/second",                1609.344},
    {u"millimeter/day",             1e-3 / 86400.0},
    {u"millimeter/hour",            1e-3 / 3600.0},
    {u"millimeter/minute",          1e-3 / 60.0},
    {u"millimeter/second",          1e-3},
    {u"millimeter/microsecond",     1000},
    {u"millimeter/100 microsecond", 10},
    {u"nautical mile/day",          1852 / 86400.0},
    {u"nautical mile/hour",         1852 / 3600.0},
    {u"nautical mile/minute",       1852 / 60.0},
    {u"nautical mile/second",       1852},
    {u"speed of light [air]",       299702547},
    {u"speed of light [glass]",     199861638},
    {u"speed of light [ice]",       228849204},
    {u"speed of light [vacuum]",    299792458},
    {u"speed of light [water]",     225407863},
    {u"speed of sound [air]",       330},
    {u"speed of sound [metal]",     5000},
    {u"speed of sound [water]",     1500},
    {u"yard/day",                   0.9144000000000001 / 86400.0},  // 0.3048 × 3 in doubles, one step above 0.9144
    {u"yard/hour",                  0.9144000000000001 / 3600.0},
    {u"yard/minute",                0.9144000000000001 / 60.0},
    {u"yard/second",                0.9144000000000001},
};

}  // namespace

const UnitTable kSpeedBasic{.literal = kSpeedBasicRows};
const UnitTable kSpeedAdvanced{.literal = kSpeedAdvancedRows};

}  // namespace zarn::tables
