#include "catalogue/tables/tables.h"

namespace zarn::tables {

namespace {

// Base unit meter.
constexpr LiteralRow kLengthBasicRows[] = {
    {u"centimeter",        0.01},
    {u"feet",              0.3048},
    {u"inch",              0.025400000000000002},  // 0.3048 / 12 in doubles, one step above 0.0254: results depend on it
    {u"kilometer",         1000},
    {u"league",            4828.0417},
    {u"league [nautical]", 5556},
    {u"meter",             1},
    {u"microinch",         2.54e-08},
    {u"mile",              1609.3440198898315},    // 5280 single-precision feet (0.3048f); results show it from the 5th decimal
    {u"millimeter",        0.001},
    {u"yard",              0.9144},
};

// Base unit meter. A size found in references names its source beside the row;
// a row marked "no standard definition" carries the best available estimate.
constexpr LiteralRow kLengthAdvancedRows[] = {
    {u"alen [Danish]",                   0.6277},                  // 2 Danish fod (encyclopedia: Alen)
    {u"alen [Scandinavia]",              0.6},                     // roughly 2 ft or 60 cm (dictionary of units)
    {u"alen [Swedish]",                  0.5938},                  // Swedish aln, 59.38 cm (encyclopedia: Alen)
    {u"angstrom",                        1e-10},
    {u"arms-length",                     0.7},                     // informal arm's length; no standard size
    {u"arpent [Canada]",                 58.471089294737602},      // 180 pieds du roi (encyclopedia: Arpent)
    {u"arpent [France]",                 58.471089294737602},      // arpent de Paris, 180 pieds du roi (encyclopedia: Arpent)
    {u"arsheen [Russia]",                0.7112},                  // 28 in (GNU units: arshin)
    {u"arshin [iran]",                   1.04},                    // Persian zar (sizes.com: zar)
    {u"arshin [iraq]",                   0.7493},                  // Baghdad dhira, 29.5 in (Handbook of Mesopotamia (1918))
    {u"astronomical unit",               149597870691},
    {u"attometer",                       1e-18},
    {u"bamboo",                          3.2},                     // informal; no standard size
    {u"barleycorn",                      0.0084666666666666667},   // 1/3 in (GNU units: barleycorn)
    {u"bee space",                       0.00635},                 // 1/4 in (GNU units: beespace)
    {u"bicron",                          1e-12},                   // 1e-12 m (GNU units: bicron)
    {u"bohr",                            5.29177210903e-11},       // Bohr radius, CODATA 2018 (NIST)
    {u"braccio [Italy]",                 0.5836},                  // Florentine braccio, 58.36 cm (Italian encyclopedia: Braccio)
    {u"braza [Argentina]",               1.7332},                  // 2 Argentine varas (sizes.com: braza)
    {u"braza [Spain]",                   1.67181},                 // 2 varas castellanas (Spanish encyclopedia: Braza)
    {u"braza [Texas]",                   1.6933333333333333},      // 2 Texas varas of 33 1/3 in
    {u"button measure",                  0.000635},                // button line, 1/40 in (sizes.com: button)
    {u"cable [U.S.]",                    219.456},                 // 120 fathoms (720 ft) (dictionary of units)
    {u"cable [British]",                 185.3184},                // 1/10 Admiralty mile (608 ft) (dictionary of units)
    {u"caliber",                         0.000254},                // 1/100 in (GNU units: caliber)
    {u"cana canna, canne",               2},                       // about 2 m (Provence, Rome) (dictionary of units)
    {u"cape foot",                       0.3148584},               // 1.033 ft (dictionary of units)
    {u"cape inch",                       0.0262382},               // 1/12 Cape foot
    {u"cape rood",                       3.7783008},               // 12 Cape feet
    {u"centimeter",                      0.01},
    {u"chain [Gunter, survey]",          20.116840233680467},      // 66 US survey feet (NIST Handbook 44)
    {u"chain [Ramsden, engineer]",       30.48},                   // 100 ft (GNU units: ramsdenschain)
    {u"ch'ih [China]",                   0.35814},                 // treaty chi, 14.1 in (encyclopedia: Chinese units of measurement)
    {u"chinese foot",                    0.33333333333333333},     // market chi of 1930, 1/3 m (encyclopedia: Chinese units of measurement)
    {u"chinese inch",                    0.033333333333333333},    // market cun, 1/30 m (encyclopedia: Chinese units of measurement)
    {u"chinese mile",                    500},                     // market li, 500 m (encyclopedia: Chinese units of measurement)
    {u"chinese yard",                    0.89154},                 // 35.1 in; no standard definition found
    {u"city block [East U.S.]",          80.4672},                 // 1/20 mile (Manhattan north-south block) (encyclopedia: City block)
    {u"city block [Midwest U.S.]",       100.584},                 // 1/16 mile; informal, no standard size
    {u"city block [South, West U.S.]",   160.9344},                // 1/10 mile; informal, no standard size
    {u"click [U.S. military]",           1000},                    // 1 km (GNU units: click)
    {u"cuadra",                          83.5905},                 // 100 varas castellanas (encyclopedia: Spanish customary units)
    {u"cuadra [Argentina]",              129.99},                  // 150 Argentine varas (encyclopedia: Argentine units)
    {u"cubit [Egyption]",                0.45},                    // common (short) Egyptian cubit of 6 palms (encyclopedia: Cubit)
    {u"cubit [Royal Egyptian]",          0.524},                   // 20.63 in (GNU units: egyptianroyalcubit)
    {u"cubit [English]",                 0.4572},                  // 18 in (encyclopedia: English units)
    {u"cubit [Roman]",                   0.444},                   // 1.5 pes (GNU units: romancubit)
    {u"cuerda",                          21},                      // about 21 m (dictionary of units)
    {u"decimeter",                       1e-1},
    {u"dekameter",                       1e1},
    {u"didot point",                     0.000376065},             // 0.376065 mm (DIN 16507) (GNU units: didotpoint)
    {u"digit",                           0.01905},                 // 3/4 in (encyclopedia: English units)
    {u"diraa [Egypt]",                   0.58},                    // derah baladi, Egypt 1891 (sizes.com: derah)
    {u"dong [Vietnam]",                  0.023333333333333334},    // 7/300 m; no standard definition found
    {u"douzieme [watchmaking]",          0.00018798575519141462},  // 1/12 Paris ligne (encyclopedia: Line (unit))
    {u"douzieme [print]",                0.00017638888888888889},  // 1/12 of a line of 1/12 in (1/144 in)
    {u"dra [Iraq]",                      0.7493},                  // Baghdad dhira, 29.5 in (Handbook of Mesopotamia (1918))
    {u"dra [Russia]",                    0.7112},                  // taken as the arshin, 28 in
    {u"el [Dutch]",                      0.6878},                  // Amsterdam el (encyclopedia: Ell)
    {u"ell [English]",                   1.143},                   // 45 in (GNU units: englishell)
    {u"ell [Scotland]",                  0.944873784499951},       // 37 Scots inches (GNU units: scotsell)
    {u"elle [Germany]",                  0.6669386875},            // Prussian Elle, 25.5 Zoll (encyclopedia: Obsolete German units of measurement)
    {u"elle [Vienna]",                   0.77924},                 // Wiener Elle, 0.77924 m (encyclopedia: Ell)
    {u"em",                              0.0042175176},            // pica em, 12 points of 1/72.27 in (GNU units: pica)
    {u"estadio [Portugal]",              261},                     // about 1/8 Portuguese milha; no precise definition found
    {u"estadio [Spain]",                 174},                     // about 1/8 Spanish milla; no precise definition found
    {u"exameter",                        1e18},
    {u"faden [Austria]",                 1.89648384},              // Austrian Klafter (GNU units: austriaklafter)
    {u"faden [Switzerland]",             1.8},                     // Swiss Klafter (GNU units: swissklafter)
    {u"fall [English]",                  6.858},                   // 6 English ells of 45 in, as the Scots fall is 6 ells
    {u"fall [Scotland]",                 5.6692427069997},         // 6 Scots ells (GNU units: scotsfall)
    {u"fathom",                          1.8288},                  // 6 ft (NIST Handbook 44)
    {u"fathom [ancient]",                1.829},                   // about 6 ft; no standard definition found
    {u"faust [Hungary]",                 0.10536021333333333},     // taken as 4 Vienna Zoll; no direct definition found
    {u"femtometer",                      1e-15},
    {u"fermi",                           1e-15},                   // 1 fm (GNU units: fermi)
    {u"finger",                          0.022225},                // 7/8 in (GNU units: finger)
    {u"fingerbreadth",                   0.022225},                // 7/8 in (GNU units: fingerbreadth)
    {u"fist",                            0.1},                     // informal; no standard size
    {u"fod",                             0.31385},                 // Danish fod, 31.385 cm (encyclopedia: Danish units of measurement)
    {u"foot [Canada]",                   0.3048},                  // international foot
    {u"foot [Egypt]",                    0.36},                    // no standard definition found
    {u"foot [France]",                   0.32483938497076446},     // pied du roi (GNU units: frenchfoot)
    {u"foot [international, U.S.]",      0.3048},
    {u"foot [iraq]",                     0.316},                   // no standard definition found
    {u"foot [Netherlands]",              0.283133},                // Amsterdam voet (encyclopedia: Dutch units of measurement)
    {u"foot [Rome]",                     0.296},                   // pes, 296 mm (GNU units: romanfoot)
    {u"foot [survey]",                   1609.3472186944373 / 5280},
    {u"football field [Canada]",         100.584},                 // 110 yd (GNU units: canadafootballfield)
    {u"football field [U.S.]",           91.44},                   // 100 yd playing field
    {u"football field [U.S., complete]", 109.728},                 // 120 yd including end zones
    {u"furlong [survey]",                201.16840233680466},
    {u"fuss [German]",                   0.3138535},               // Prussian Fuss (encyclopedia: Obsolete German units of measurement)
    {u"gigameter",                       1e9},
    {u"gigaparsec",                      3.085678e+25},
    {u"gnat's eye",                      0.000125},                // joke unit; no standard size
    {u"goad",                            1.3716},                  // 4.5 ft (GNU units: goad)
    {u"gry",                             0.00021166666666666667},  // 1/10 line of 1/12 in (dictionary of units)
    {u"hair's breadth",                  0.0001},                  // informal, about the width of a human hair
    {u"hand [non-equine]",               0.1016},                  // 4 in (GNU units: hand)
    {u"handbreadth",                     0.08},                    // tefach, 8 cm (encyclopedia: Biblical and Talmudic units of measurement)
    {u"hat [Cambodia]",                  0.5},                     // Cambodian hat (sizes.com: hat)
    {u"hectometer",                      1e2},
    {u"heer",                            548.64},                  // 600 yd (GNU units: heer)
    {u"hubble",                          9.460528405e+24},         // 10^9 light years of this table
    {u"hvat [Croatia]",                  1.89648384},              // Vienna Klafter (encyclopedia: Klafter)
    {u"inch [international, U.S.]",      0.025400000000000002},    // 0.3048 / 12 in doubles, as the basic inch
    {u"iron",                            0.00052916666666666667},  // shoe-sole iron, 1/48 in (dictionary of units)
    {u"ken [Japan]",                     1.8181818181818182},      // 6 shaku (GNU units: ken)
    {u"kerat",                           0.0286},                  // no standard definition found
    {u"khat [Turkey]",                   0.002631},                // Turkish hat, 1/12 parmak (sizes.com: hat)
    {u"kilofoot",                        304.8},                   // 1000 ft
    {u"kilometer",                       1000},
    {u"kiloparsec",                      3.0856776e+16 * 1e3},
    {u"kiloyard",                        0.9144 * 1e3},
    {u"kind",                            0.5},                     // no standard definition found
    {u"klafter [Austria]",               1.89648384},              // 1871 Austrian Klafter (GNU units: austriaklafter)
    {u"klafter [Switzerland]",           1.8},                     // 1.8 m (GNU units: swissklafter)
    {u"klick",                           1000},                    // 1 km (GNU units: klick)
    {u"kyu",                             0.00025},                 // Japanese typesetting Q, 0.25 mm (GNU units: Q)
    {u"lap [old]",                       402.336},                 // quarter-mile track
    {u"lap [competition]",               400},                     // 400 m track
    {u"lap [olympic pool]",              50},                      // 50 m pool
    {u"league [ancient Celtic]",         2220},                    // leuga Gallica, 1.5 Roman miles (encyclopedia: League (unit))
    {u"league [nautical]",               5556},                    // 3 nautical miles
    {u"league [UK nautical]",            5559.552},                // 3 Admiralty miles
    {u"league [UK]",                     4828.032},                // 3 statute miles
    {u"league [US statute]",             4828.0416560833119},      // 3 US survey miles (NIST Handbook 44)
    {u"leap",                            2.0574},                  // no standard definition found
    {u"legoa",                           6173},                    // legua of 18 to the degree (encyclopedia: Portuguese customary units)
    {u"legua",                           4179.525},                // 5000 varas castellanas (dictionary of units)
    {u"legua [Texas]",                   4233.3333333333333},      // 5000 Texas varas (dictionary of units)
    {u"legua [Spanish, pre-1568]",       4179.525},                // 5000 varas castellanas (dictionary of units)
    {u"legua [Spanish, post-1568]",      6680},                    // league of 8000 varas (dictionary of units)
    {u"li [ancient China]",              415.8},                   // Qin-Han li (sizes.com: li)
    {u"li [imperial China]",             644.652},                 // 1800 treaty chi (encyclopedia: Chinese units of measurement)
    {u"li [modern China]",               500},                     // market li (encyclopedia: Chinese units of measurement)
    {u"lieue [France]",                  3898.0726196491734},      // lieue de Paris, 2000 toises (encyclopedia: League (unit))
    {u"lieue [France, metric]",          4000},                    // metric lieue (1812-1840) (encyclopedia: League (unit))
    {u"lieue [France, nautical]",        5556},                    // lieue marine, 3 nautical miles (encyclopedia: League (unit))
    {u"light year",                      9460528405000000},
    {u"ligne [France]",                  0.0022558290622969754},   // 1/144 pied du roi (GNU units: ligne)
    {u"ligne [Swiss]",                   0.0022558290622969754},   // watchmaking ligne (Paris ligne) (encyclopedia: Line (unit))
    {u"line",                            0.0021166666666666667},   // 1/12 in (GNU units: line)
    {u"line [small]",                    0.000635},                // button line, 1/40 in (sizes.com: button)
    {u"link [Gunter, survey]",           0.20116840233680467},     // 0.66 US survey feet (NIST Handbook 44)
    {u"link [Ramden, engineer]",         0.3048},                  // 1 ft, 1/100 Ramsden chain
    {u"lug",                             5.0292},                  // 16.5 ft; Oxford English Dictionary, lug
    {u"lug [great]",                     6.4008},                  // 21 ft; Oxford English Dictionary, lug
    {u"marathon",                        42195},                   // 42.195 km; World Athletics
    {u"mark twain",                      3.6576},                  // 2 fathoms
    {u"megameter",                       1e6},
    {u"megaparsec",                      3.0856776e+16 * 1e6},
    {u"meile [Austria]",                 7585.93536},              // 4000 Klafter (encyclopedia: Klafter)
    {u"meile [geographische]",           7420.4385},               // 1/15 equatorial degree (Bessel ellipsoid) (encyclopedia: Geographical mile)
    {u"meile [North Germany]",           7532.484},                // Prussian Meile, 24000 Fuss (encyclopedia: Obsolete German units of measurement)
    {u"meter",                           1},
    {u"metric mile",                     1500},                    // 1500 m race
    {u"metric mile [high school]",       1600},                    // 1600 m race
    {u"microinch",                       2.54e-8},                 // 1e-6 in
    {u"micrometer",                      1e-6},
    {u"micromicron",                     1e-6 * 1e-6},
    {u"micron",                          1e-6},                    // 1 micrometre; BIPM SI Brochure (former name)
    {u"miglio",                          1488.6},                  // about 1.49 km (Roman miglio); no precise definition found
    {u"miil mijl [Danish]",              7532.4},                  // Danish mil, 24000 fod (encyclopedia: Danish units of measurement)
    {u"miil mijl [Denmark]",             7532.4},                  // Danish mil, 24000 fod (encyclopedia: Danish units of measurement)
    {u"miil mijl [Sweden, ancient]",     10688.4},                 // old Swedish mil, 36000 fot (encyclopedia: Swedish units of measurement)
    {u"mil",                             2.54e-5},                 // 1/1000 in (GNU units: mil)
    {u"mil [Sweden]",                    10000},                   // Scandinavian metric mil
    {u"mile [Britain, ancient]",         1524},                    // old London mile of 5000 ft (encyclopedia: Mile)
    {u"mile [Irish]",                    2048.256},                // 6720 ft (GNU units: irishmile)
    {u"mile [international]",            1609.344},
    {u"mile [nautical, international]",  1852},
    {u"mile [nautical, UK]",             1853.184},                // Admiralty mile, 6080 ft (GNU units: brnauticalmile)
    {u"mile [nautical, US]",             1853.248},                // US nautical mile before 1954; NIST
    {u"mile [Roman, ancient]",           1480},                    // 1000 passus (GNU units: romanmile)
    {u"mile [Scottish]",                 1814.15766623991},        // 71040 Scots inches (GNU units: scotsmile)
    {u"mile [statute, UK]",              1609.344},                // statute mile, 5280 international feet
    {u"mile [statute, US]",              1609.3472186944373},      // 5280 US survey feet (NIST Handbook 44)
    {u"mile [survey, US]",               1609.3472186944373},
    {u"milha [Portuguese]",              2087.3},                  // Portuguese milha (sizes.com: milha)
    {u"military pace",                   0.762},                   // 30 in; US Army FM 3-21.5
    {u"military pace [double time]",     0.9144},                  // 36 in; US Army FM 3-21.5
    {u"milla [Spanish]",                 1393.175},                // 5000 pies (encyclopedia: Spanish customary units)
    {u"mille [French]",                  1949.0363098245867},      // 1000 toises
    {u"milliare [Rome]",                 1480},                    // 1000 passus (GNU units: romanmile)
    {u"millimeter",                      1e-3},
    {u"millimicron",                     1e-6 * 1e-3},
    {u"mkono [Africa]",                  0.4572},                  // Swahili cubit, about 18 in
    {u"moot [India]",                    0.0762},                  // fist (mutthi), about 3 in; no direct definition found
    {u"myriameter",                      1e4},
    {u"nail",                            0.05715},                 // 1/16 yd (GNU units: nail)
    {u"nanometer",                       1e-9},
    {u"nanon",                           1e-9},                    // former name of the nanometre
    {u"pace [great]",                    1.524},                   // geometric pace, 5 ft (dictionary of units)
    {u"pace [Roman]",                    1.48},                    // passus, 5 pedes; 1/1000 GNU units romanmile
    {u"palm [Dutch]",                    0.1},                     // Dutch metric palm (1820) (encyclopedia: Dutch units of measurement)
    {u"palm [Britain, Roman minor]",     0.074},                   // palmus (minor), 1/4 pes (encyclopedia: Ancient Roman units of measurement)
    {u"palm [US, Roman major]",          0.222},                   // palmus major, 3/4 pes (encyclopedia: Ancient Roman units of measurement)
    {u"palmo [Portuguese]",              0.22},                    // encyclopedia: Portuguese customary units
    {u"palmo [Spanish]",                 0.20897625},              // 1/4 vara castellana (encyclopedia: Spanish customary units)
    {u"palmo [Texas]",                   0.21166666666666667},     // 1/4 Texas vara
    {u"parasang",                        5632.704},                // 3.5 mi (GNU units: parasang)
    {u"Paris foot",                      0.32483938497076446},     // pied du roi (GNU units: frenchfoot)
    {u"parsec",                          3.0856776e+16},
    {u"pe [Portuguese]",                 0.33},                    // encyclopedia: Portuguese customary units
    {u"pearl",                           0.001757299},             // 5-point type (GNU units: pearl)
    {u"perch",                           5.0292},                  // 16.5 ft (NIST Handbook 44)
    {u"perch [Ireland]",                 6.4008},                  // 21 ft (GNU units: irishperch)
    {u"pertica",                         2.96},                    // 10 pedes (encyclopedia: Ancient Roman units of measurement)
    {u"pes",                             0.296},                   // 296 mm (GNU units: pes)
    {u"petameter",                       1e15},
    {u"pica",                            0.0042175176},            // 12 points of 1/72.27 in (GNU units: pica)
    {u"picometer",                       1e-12},
    {u"pie [Argentina]",                 0.28886666666666667},     // 1/3 Argentine vara
    {u"pie [Italian]",                   0.298},                   // piede romano, about 0.298 m (Italian encyclopedia: Piede)
    {u"pie [Spanish]",                   0.278635},                // 1/3 vara castellana (encyclopedia: Spanish customary units)
    {u"pie [Texas]",                     0.28222222222222222},     // 1/3 Texas vara
    {u"pied de roi",                     0.32483938497076446},     // GNU units: frenchfoot
    {u"pik",                             0.71},                    // about 28 in (dictionary of units)
    {u"pike [Greece]",                   0.71},                    // taken as the pik; no separate definition found
    {u"point [Adobe]",                   0.00035277777777777778},  // 1/72 in (GNU units: postscriptpoint)
    {u"point [Britain, US]",             0.0003514598},            // 0.013837 in (GNU units: printerspoint)
    {u"point [Didot]",                   0.000376065},             // 0.376065 mm (DIN 16507) (GNU units: didotpoint)
    {u"point [TeX]",                     0.00035145980351459804},  // 1/72.27 in (GNU units: texpoint)
    {u"pole",                            5.0292},                  // 16.5 ft (NIST Handbook 44)
    {u"polegada [Portuguese]",           0.0275},                  // encyclopedia: Portuguese customary units
    {u"pouce",                           0.027069948747563705},    // 1/12 pied du roi
    {u"pu [China]",                      1.7907},                  // 5 treaty chi (encyclopedia: Chinese units of measurement)
    {u"pulgada",                         0.023219583333333333},    // 1/36 vara castellana (encyclopedia: Spanish customary units)
    {u"pygme [Greece]",                  0.3468375},               // 18 Attic daktyloi (encyclopedia: Ancient Greek units of measurement)
    {u"Q",                               0.00025},                 // 0.25 mm (GNU units: Q)
    {u"quadrant",                        10000000},                // meridian quadrant, the metre's defining arc
    {u"quarter",                         402.336},                 // quarter mile
    {u"quarter [cloth]",                 0.2286},                  // 9 in (dictionary of units)
    {u"quarter [print]",                 0.00025},                 // 0.25 mm (GNU units: Q)
    {u"range",                           9656.0833121666238},      // 6 US survey miles (encyclopedia: Public Land Survey System)
    {u"reed [Israel]",                   2.679},                   // 6 short cubits; no precise definition found
    {u"ri [Japan]",                      3927.2727272727273},      // 36 cho (GNU units: ri)
    {u"ridge",                           6.1722},                  // no standard definition found
    {u"river [Egypt]",                   10480},                   // iteru, 20000 royal cubits (encyclopedia: Ancient Egyptian units of measurement)
    {u"rod",                             5.0292},                  // 16.5 ft (NIST Handbook 44)
    {u"roede",                           10},                      // Dutch metric roede (1820) (encyclopedia: Dutch units of measurement)
    {u"rood",                            3.7783},                  // 12 Rhineland (Cape) feet; no separate definition found
    {u"rope",                            6.096},                   // 20 ft (GNU units: rope)
    {u"royal foot",                      0.32483938497076446},     // pied du roi (GNU units: frenchfoot)
    {u"rute [Germany]",                  3.766242},                // Prussian Rute, 12 Fuss (encyclopedia: Obsolete German units of measurement)
    {u"sadzhen",                         2.1336},                  // 3 arshin (GNU units: sazhen)
    {u"sagene",                          2.1336},                  // 3 arshin (GNU units: sazhen)
    {u"Scots foot",                      0.306445551729714},       // GNU units: scotsfoot
    {u"Scots mile",                      1814.15766623991},        // GNU units: scotsmile
    {u"seemeile",                        1852},                    // German nautical mile
    {u"shackle",                         27.432},                  // 15 fathoms (GNU units: shackle)
    {u"shaftment",                       0.1524},                  // 6 in (encyclopedia: English units)
    {u"shaftment [ancient]",             0.1651},                  // 6.5 in, before 1066 (encyclopedia: English units)
    {u"shaku",                           0.30303030303030303},     // 10/33 m (GNU units: shaku)
    {u"siriometer",                      1.49597870691e+17},       // 10^6 astronomical units of this table
    {u"smoot",                           1.7018},                  // 5 ft 7 in (GNU units: smoot)
    {u"span",                            0.2286},                  // 9 in (GNU units: span)
    {u"spat",                            1000000000000},           // 10^12 m (GNU units: spat)
    {u"stadium",                         185},                     // GNU units: stadium
    {u"step",                            0.762},                   // 2.5 ft (dictionary of units)
    {u"stick",                           0.0508},                  // 2 in (GNU units: stick)
    {u"story",                           3.3},                     // typical storey height; no standard size
    {u"stride [great]",                  1.524},                   // taken as the great pace, 5 ft
    {u"stride [Roman]",                  1.48},                    // passus (encyclopedia: Ancient Roman units of measurement)
    {u"tenthmeter",                      1e-10},                   // 1e-10 m (dictionary of units)
    {u"terameter",                       1e12},
    {u"thou",                            2.54e-5},                 // 1/1000 in (GNU units: thou)
    {u"toise",                           1.9490363098245867},      // 6 pieds du roi (GNU units: toise)
    {u"township",                        9656.0833121666238},      // 6 US survey miles (encyclopedia: Public Land Survey System)
    {u"t'sun",                           0.035814},                // 1/10 treaty chi (encyclopedia: Chinese units of measurement)
    {u"tu",                              161130},                  // no standard definition found
    {u"twain",                           3.6576},                  // 2 fathoms
    {u"twip",                            1.7638888888888889e-5},   // 1/20 point (GNU units: twip)
    {u"U",                               0.04445},                 // rack unit, 1.75 in (GNU units: U)
    {u"vara [California]",               0.83820168},              // 33 US survey inches (encyclopedia: Spanish customary units)
    {u"vara [Mexico]",                   0.838},                   // Mexican vara (sizes.com: vara)
    {u"vara [Portuguese]",               1.1},                     // encyclopedia: Portuguese customary units
    {u"vara [South America]",            0.864},                   // South American varas ranged 0.836-0.867 m; no single definition
    {u"vara [Spanish]",                  0.835905},                // vara castellana (encyclopedia: Spanish customary units)
    {u"vara [Texas]",                    0.84666666666666667},     // 33 1/3 in (encyclopedia: Spanish customary units)
    {u"verge",                           0.9144},                  // virga, a yard (dictionary of units)
    {u"vershok",                         0.04445},                 // 1/16 arshin, 1.75 in (encyclopedia: Obsolete Russian units of measurement)
    {u"verst",                           1066.8},                  // 500 sazhen (GNU units: verst)
    {u"wah [Thailand]",                  2},                       // Thai wa, 2 m (encyclopedia: Thai units of measurement)
    {u"werst",                           1066.8},                  // 500 sazhen (GNU units: verst)
    {u"X unit",                          1.00207697e-13},          // Cu x unit, CODATA (GNU units: xunit_cu)
    {u"yard",                            0.9144},
    {u"yoctometer",                      1e-24},
    {u"yottameter",                      1e24},
    {u"zeptometer",                      1e-21},
    {u"zettameter",                      1e21},
    {u"zoll [Germany]",                  0.026154458333333333},    // Prussian Zoll, 1/12 Fuss (encyclopedia: Obsolete German units of measurement)
    {u"zoll [Switzerland]",              0.03},                    // 1/10 Swiss Fuss of 0.3 m (GNU units: swissfoot)
};

}  // namespace

const UnitTable kLengthBasic{.literal = kLengthBasicRows};
const UnitTable kLengthAdvanced{.literal = kLengthAdvancedRows};

}  // namespace zarn::tables
