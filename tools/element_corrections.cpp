// How a value of the element data file is chosen.
//
// The symbols and names are bodr's, but for the four elements IUPAC named in
// 2016 (113, 115, 117, 118): bodr still has the placeholders of before,
// libelemental and the compilation below today's names.
//
// The shown value is the current handbook value, to the precision its source
// gives. The packaged data sets supply it: bodr the masses and Pauling
// electronegativities, libelemental the melting and boiling points (bodr where
// libelemental has none; libelemental's agree with today's handbooks far more
// often), the densities and the oxidation states. Each of their values was
// cross-checked against a current compilation of handbook values (elements
// 1..118; gases' densities at 0 degrees C and 101.325 kPa) and, for masses
// and densities, against python3-periodictable. Where the chosen packaged
// value differs from the compilation by more than the shown rounding, the
// table below carries the compilation's value, unless that is a prediction or
// an estimate, which is not shown ("-"), or stands in doubt (see below).
// Where the compilation is silent, the table keeps what handbooks agree on
// (carbon sublimes; white phosphorus boils at 280 degrees C). Elements
// 104..118 show only what has been measured: the mass number of their
// longest-lived isotope, in brackets.
//
// Where the compilation was looked at and not followed, the packaged value
// stands; the reasons:
//   masses of Ne, Cr, Ge, Se, Sn, Xe, Ba,  the compilation carries a digit more than the
//   Pt                                     standard atomic weight (bodr's, or IUPAC's for Se)
//   mass of Tc [97]                        technetium-97 and -98 live equally long
//                                         (4.2 million years); IUPAC's table gives 97
//   melting point of Ra 700, Ac 1050       the compilation's 960 and 1227 stand alone
//   boiling point of Ac 3198               against every other source; Ac's are estimates
//   electronegativity of Pm, Eu, Tb, Yb,   the compilation's figures are estimates that no
//   Rn ("-")                               packaged data set carries
//   electronegativity of Fm..Lr ("-")      the compilation's 1.3 is a prediction
//   boiling points of Bk, Cf, Es ("-")     the compilation's figures are estimates
//   electronegativity of Fr 0.7, Am 1.3    the compilation's 0.79 and 1.13 stand alone
//   density of B 2340                      the compilation's 2080 is liquid boron's
//   density of C 2267                      graphite's; the compilation's 1821 is not
//   density of Sn 7265                     white tin's; the compilation's 7365 is a slip
//   density of At, Fr ("-")                the compilation's figures are predictions
//   melting and boiling points of P, As    the compilation gives none; the handbooks'
//                                         white phosphorus and arsenic's triple point
//                                         and sublimation

#include "tools/element_corrections.h"

namespace tools {

namespace {

using enum ElementField;

// clang-format off
constexpr ElementCorrection corrections[] = {
    // Symbols and names: those IUPAC gave in 2016 in place of the placeholders.
    {113, symbol, "Nh",         "IUPAC's of 2016, in the current handbook compilation and libelemental; bodr Uut"},
    {113, name,   "Nihonium",   "IUPAC's of 2016, in the current handbook compilation and libelemental; bodr Ununtrium"},
    {115, symbol, "Mc",         "IUPAC's of 2016, in the current handbook compilation and libelemental; bodr Uup"},
    {115, name,   "Moscovium",  "IUPAC's of 2016, in the current handbook compilation and libelemental; bodr Ununpentium"},
    {117, symbol, "Ts",         "IUPAC's of 2016, in the current handbook compilation and libelemental; bodr Uus"},
    {117, name,   "Tennessine", "IUPAC's of 2016, in the current handbook compilation and libelemental; bodr Ununseptium"},
    {118, symbol, "Og",         "IUPAC's of 2016, in the current handbook compilation and libelemental; bodr Uuo"},
    {118, name,   "Oganesson",  "IUPAC's of 2016, in the current handbook compilation and libelemental; bodr Ununoctium"},

    // Masses: the standard atomic weights revised by IUPAC since bodr's, and
    // the longest-lived isotopes known today.
    {34,  mass, "78.971",  "current handbook compilation: IUPAC's standard atomic weight of 2013; bodr 78.96"},
    {42,  mass, "95.95",   "current handbook compilation: IUPAC's standard atomic weight of 2013; bodr 95.96"},
    {48,  mass, "112.414", "current handbook compilation: IUPAC's standard atomic weight of 2013; bodr 112.411"},
    {70,  mass, "173.045", "current handbook compilation: IUPAC's standard atomic weight of 2015; bodr 173.054"},
    {103, mass, "[266]",   "current handbook compilation: lawrencium-266; bodr 262"},
    {105, mass, "[268]",   "current handbook compilation: dubnium-268; bodr 270"},
    {106, mass, "[269]",   "current handbook compilation: seaborgium-269; bodr 271"},
    {108, mass, "[269]",   "current handbook compilation: hassium-269; bodr 277"},
    {109, mass, "[278]",   "current handbook compilation: meitnerium-278; bodr 276"},
    {113, mass, "[286]",   "current handbook compilation, python3-periodictable too: nihonium-286; bodr 285"},

    // Melting points.
    {1,   meltingPoint, "-259.16", "current handbook compilation: 13.99 K; libelemental 14.01 K"},
    {3,   meltingPoint, "180.50",  "current handbook compilation: 453.65 K; libelemental 453.69 K"},
    {6,   meltingPoint, "-",       "carbon does not melt at normal pressure, it sublimes; bodr 3825 K"},
    {9,   meltingPoint, "-219.67", "current handbook compilation: 53.48 K; libelemental 53.53 K"},
    {11,  meltingPoint, "97.79",   "current handbook compilation: 370.94 K; libelemental 370.87 K"},
    {18,  meltingPoint, "-189.34", "current handbook compilation: 83.81 K; libelemental 83.8 K"},
    {19,  meltingPoint, "63.5",    "current handbook compilation: 336.7 K; libelemental 336.53 K"},
    {55,  meltingPoint, "28.5",    "current handbook compilation: 301.7 K; libelemental 301.59 K"},
    {90,  meltingPoint, "1750",    "current handbook compilation: 2023 K; libelemental 2115 K"},
    {93,  meltingPoint, "639",     "current handbook compilation: 912 K (bodr too); libelemental 917 K"},
    {100, meltingPoint, "-",       "libelemental's 1800 K is a prediction"},
    {101, meltingPoint, "-",       "libelemental's 1100 K is a prediction"},
    {102, meltingPoint, "-",       "libelemental's 1100 K is a prediction"},
    {103, meltingPoint, "-",       "libelemental's 1900 K is a prediction"},

    // Boiling points.
    {3,   boilingPoint, "1330",    "current handbook compilation: 1603 K; libelemental 1615 K"},
    {6,   boilingPoint, "-",       "carbon sublimes at normal pressure, handbooks differ where; libelemental 4000 K"},
    {10,  boilingPoint, "-246.05", "current handbook compilation: 27.10 K (bodr too); libelemental 27.07 K"},
    {13,  boilingPoint, "2470",    "current handbook compilation: 2743 K; libelemental 2792 K"},
    {15,  boilingPoint, "280",     "white phosphorus, 280.5 degrees C in handbooks; bodr 553 K; libelemental 550 K"},
    {28,  boilingPoint, "2730",    "current handbook compilation: 3003 K; libelemental 3186 K"},
    {31,  boilingPoint, "2400",    "current handbook compilation: 2673 K; libelemental 2477 K, an old value"},
    {38,  boilingPoint, "1377",    "current handbook compilation: 1650 K; libelemental 1655 K"},
    {39,  boilingPoint, "2930",    "current handbook compilation: 3203 K; libelemental 3609 K"},
    {40,  boilingPoint, "4377",    "current handbook compilation: 4650 K; libelemental 4682 K"},
    {51,  boilingPoint, "1635",    "current handbook compilation: 1908 K; libelemental 1860 K"},
    {54,  boilingPoint, "-108.10", "current handbook compilation: 165.05 K; libelemental 165.03 K"},
    {56,  boilingPoint, "1845",    "current handbook compilation: 2118 K; libelemental 2170 K"},
    {59,  boilingPoint, "3130",    "current handbook compilation: 3403 K; libelemental 3793 K"},
    {62,  boilingPoint, "1900",    "current handbook compilation: 2173 K; libelemental 2067 K"},
    {64,  boilingPoint, "3000",    "current handbook compilation: 3273 K; libelemental 3546 K"},
    {65,  boilingPoint, "3123",    "current handbook compilation: 3396 K; libelemental 3503 K"},
    {67,  boilingPoint, "2600",    "current handbook compilation: 2873 K; libelemental 2993 K"},
    {74,  boilingPoint, "5930",    "current handbook compilation: 6203 K; libelemental 5828 K"},
    {77,  boilingPoint, "4130",    "current handbook compilation: 4403 K; libelemental 4701 K"},
    {79,  boilingPoint, "2970",    "current handbook compilation: 3243 K; libelemental 3129 K"},
    {86,  boilingPoint, "-61.7",   "current handbook compilation: 211.5 K; libelemental 211.3 K"},
    {93,  boilingPoint, "4174",    "current handbook compilation: 4447 K; libelemental 4273 K"},
    {94,  boilingPoint, "3232",    "current handbook compilation: 3505 K (bodr too); libelemental 3501 K"},
    {97,  boilingPoint, "-",       "bodr's 983 K lies below the melting point; not measured"},
    {98,  boilingPoint, "-",       "bodr repeats the melting point; not measured"},

    // Electronegativities.
    {82,  electronegativity, "1.87", "current handbook compilation: lead(II), lead's common state; bodr 2.33, lead(IV)"},
    {100, electronegativity, "-",    "bodr's 1.3 is a prediction"},
    {101, electronegativity, "-",    "bodr's 1.3 is a prediction"},
    {102, electronegativity, "-",    "bodr's 1.3 is a prediction"},

    // Densities.
    {14,  density, "2329",  "current handbook compilation; libelemental 2.33 g/cm3"},
    {16,  density, "2070",  "current handbook compilation, python3-periodictable too: rhombic sulfur, stable at 20 degrees C; "
                            "libelemental 1960, monoclinic"},
    {19,  density, "862",   "current handbook compilation, python3-periodictable too; libelemental 890"},
    {24,  density, "7190",  "current handbook compilation, python3-periodictable too; libelemental 7150"},
    {26,  density, "7874",  "current handbook compilation, python3-periodictable too; libelemental 7860"},
    {63,  density, "5264",  "current handbook compilation; libelemental 5244"},
    {76,  density, "22590", "current handbook compilation; libelemental 22610"},
    {77,  density, "22560", "current handbook compilation; libelemental 22650"},
    {90,  density, "11724", "current handbook compilation, python3-periodictable 11720; libelemental 11700"},
    {93,  density, "20450", "current handbook compilation: alpha-neptunium; libelemental 20200"},
    {97,  density, "14780", "current handbook compilation: alpha-berkelium; libelemental 13250"},

    // Oxidation states: the common ones a pupil meets.
    {2,   oxidationStates, "0",        "helium forms no compounds"},
    {10,  oxidationStates, "0",        "neon forms no compounds"},
    {18,  oxidationStates, "0",        "argon forms no compounds"},
    {26,  oxidationStates, "+3,+2",    "iron(VI) ferrates are rare"},
    {45,  oxidationStates, "+3,+1",    "rhodium's +2, +4 and +5 are rare"},
    {47,  oxidationStates, "+1",       "silver(II) is rare"},
    {54,  oxidationStates, "+6,+4,+2", "libelemental lists only +7 for xenon"},
    {75,  oxidationStates, "+7,+6,+4", "libelemental lacks perrhenate's +7"},
    {77,  oxidationStates, "+4,+3,+1", "iridium's +2 and +6 are rare"},
    {86,  oxidationStates, "+2",       "radon difluoride; libelemental lists none"},
    {87,  oxidationStates, "+1",       "an alkali metal; libelemental lists +2"},
};
// clang-format on

}  // namespace

std::span<const ElementCorrection> elementCorrections() { return corrections; }

const ElementCorrection* elementCorrection(int atomicNumber, ElementField field) {
    for (const ElementCorrection& c : corrections)
        if (c.atomicNumber == atomicNumber && c.field == field) return &c;
    return nullptr;
}

}  // namespace tools
