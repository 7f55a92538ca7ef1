#include "catalogue/tables/tables.h"

namespace zarn::tables {

namespace {

// Keys Line37 to Line157; base unit meter² (keys Line52 and Line120).
constexpr KeyedRow kAreaRows[] = {
    {4046.8564224},                          // acre
    {3344.5094400000003},                    // acre [commercial]
    {4046.8726267200004},                    // acre [Gunter, survey]
    {6555},                                  // acre [Irish]
    {100},                                   // are
    {3418.89},                               // arpent [Canada]
    {1e-28},                                 // barn
    {60000},                                 // bovate
    {10000},                                 // bunder
    {400000},                                // caballeria
    {450000},                                // caballeria [Central America]
    {134200},                                // caballeria [Cuba]
    {12900},                                 // carreau
    {486000},                                // carucate
    {5400},                                  // cawney
    {1},                                     // centiare
    {1000},                                  // cong
    {2698},                                  // cover
    {3930},                                  // cuerda
    {1000},                                  // dekare
    {10925},                                 // dessiatina
    {16.929},                                // dhur
    {1000},                                  // dunam
    {32.15},                                 // fall
    {47.03},                                 // fall [English]
    {6430},                                  // fanega
    {1012},                                  // farthingdale
    {89600000},                              // hacienda
    {10000},                                 // hectare
    {486000},                                // hide
    {647500},                                // homestead
    {50000000},                              // hundred
    {2000},                                  // jerib
    {5755},                                  // joch
    {154.26},                                // kappland
    {338},                                   // kattha
    {716850},                                // labor
    {17920000},                              // legua
    {6988.96},                               // manzana
    {10000},                                 // manzana [Argentina]
    {2500},                                  // morgen
    {666.6666666666666},                     // mu
    {400},                                   // ngarn
    {80937.128},                             // nook
    {60000},                                 // oxgang
    {25.29285264},                           // perch
    {34.19},                                 // perche
    {3.305},                                 // ping
    {3.306},                                 // pyong
    {1600},                                  // rai
    {1011.7141},                             // rood
    {2589998.5},                             // section
    {1e-51},                                 // shed
    {18000000},                              // sitio
    {9.290304},                              // square
    {1e-20, {8, kSquared}},                  // angstrom²
    {2.2379523e+22, {17, kSquared}},         // astronomical unit²
    {1e-36, {9, kSquared}},                  // attometer²
    {1e-24, {6, kSquared}},                  // bicron²
    {0.0001, {10, kSquared}},                // centimeter²
    {404.68726, {5, kSquared}},              // chain² [Gunter, survey]
    {929.03412, {5, kSquared}},              // chain² [Ramsden, engineer]
    {0.20903184, {5, kSquared}},             // cubit²
    {0.01, {9, kSquared}},                   // decimeter²
    {100, {9, kSquared}},                    // dekameter²
    {1e+36, {8, kSquared}},                  // exameter²
    {3.3445228, {6, kSquared}},              // fathom²
    {1e-30, {10, kSquared}},                 // femtometer²
    {1e-30, {5, kSquared}},                  // fermi²
    {0.09290304, {4, kSquared}},             // foot²
    {0.092903412, {4, kSquared}},            // foot² [survey]
    {40468.726, {7, kSquared}},              // furlong² [survey]
    {1e+18, {9, kSquared}},                  // gigameter²
    {10000, {10, kSquared}},                 // hectometer²
    {0.0006451600000000001, {4, kSquared}},  // inch²: the length tables' inch (0.3048 / 12 in doubles) squared
    {0.0006451625833333334, {4, kSquared}},  // inch² [survey]
    {1000000, {9, kSquared}},                // kilometer²
    {30869136, {6, kSquared}},               // league² [nautical]
    {23309986, {6, kSquared}},               // league² [US statute]
    {8.9505412e+31, {10, kSquared}},         // light year²
    {0.040468726, {4, kSquared}},            // link² [Gunter, survey]
    {0.092903412, {4, kSquared}},            // link² [Ramsden, engineer]
    {1000000000000, {9, kSquared}},          // megameter²
    {1, {5, kSquared}},                      // meter²
    {6.451599999999999e-16, {9, kSquared}},  // microinch²
    {1e-12, {10, kSquared}},                 // micrometer²
    {1e-24, {11, kSquared}},                 // micromicron²
    {1e-12, {6, kSquared}},                  // micron²
    {6.4516e-10, {3, kSquared}},             // mil²
    {2589988.110336, {4, kSquared}},         // mile²
    {3429904, {4, kSquared}},                // mile² [nautical]
    {2589998.5, {4, kSquared}},              // mile² [survey]
    {1e-06, {10, kSquared}},                 // millimeter²
    {1e-18, {11, kSquared}},                 // millimicron²
    {100000000, {10, kSquared}},             // myriameter²
    {1e-18, {9, kSquared}},                  // nanometer²
    {0.1055, {10, kSquared}},                // Paris foot²
    {9.5214087e+32, {6, kSquared}},          // parsec²
    {25.292954, {5, kSquared}},              // perch²
    {51.072, {6, kSquared}},                 // perche²
    {1e+30, {9, kSquared}},                  // petameter²
    {1e-24, {9, kSquared}},                  // picometer²
    {25.292953917000002, {3, kSquared}},     // rod²
    {1e-20, {10, kSquared}},                 // tenthmeter²
    {1e+24, {9, kSquared}},                  // terameter²
    {6.4516e-10, {4, kSquared}},             // thou²
    {0.70258205, {4, kSquared}},             // vara² [California]
    {0.71684731, {4, kSquared}},             // vara² [Texas]
    {0.8361273600000001, {4, kSquared}},     // yard²
    {0.836130708, {4, kSquared}},            // yard² [survey]
    {1e-48, {10, kSquared}},                 // yoctometer²
    {1e+48, {10, kSquared}},                 // yottameter²
    {2709},                                  // stang
    {1000},                                  // stremma
    {628.8},                                 // tarea
    {1.6529},                                // tatami
    {5516},                                  // tonde land
    {93239945.3196288},                      // township
    {3.3058},                                // tsubo
    {4936.4},                                // tunnland
    {120000},                                // virgate
};

}  // namespace

const UnitTable kArea{.keyed = kAreaRows, .firstKey = 37};

}  // namespace zarn::tables
