#pragma once
// The seven families of open-chain drawings (52 drawings): the members of a
// family share every line and most labels and differ only in a few label
// texts and, where a text is two letters wide, in that label's x. Each
// family is its template (shared lines and labels, the x rules of its
// substituents) followed by the table of what its members vary, in the
// catalogue's order. Coordinates are screen pixels of the formula screen.

#include <array>

#include "formula/formula_drawing.h"
#include "formula/open_chain_notation.h"

namespace formula::open_chain {

// clang-format off

// ---------------------------------------------------------------------------
// Methane family (22 drawings): one carbon with four substituents in a cross.

inline constexpr Line methaneLines[] = {
    line(200,240, 302,240),
    line(338,240, 440,240),
    line(320,120, 320,222),
    line(320,258, 320,360),
};

struct MethaneMember {
    const char* title = "";
    Substituent left;         // at y 233: x 175 for one letter, 165 for two, ending just left of the bond at x 200
    const char* right = "";   // at 450,233 whatever its width
    Substituent top;          // at y 100: x 313 whatever its width, unless the table gives the x
    const char* bottom = "";  // at 313,370
};

constexpr std::array<Label, 5> methaneLabels(const MethaneMember& member) {
    return {{
        label("C",               313,                           232),
        label(member.left.text,  ruleX(member.left, 175, 165),  233),
        label(member.right,      450,                           233),
        label(member.top.text,   fixedX(member.top, 313),       100),
        label(member.bottom,     313,                           370),
    }};
}

inline constexpr MethaneMember methaneMembers[] = {
    // title                              left     right    top            bottom
    {"BROMOMETHANE, METHYL BROMIDE",      {"H"},   "Br",    {"H"},         "H"},
    {"DIBROMOMETHANE",                    {"H"},   "Br",    {"Br"},        "H"},
    {"DIFLUOROMETHANE",                   {"H"},   "F",     {"F"},         "H"},
    {"DICHLOROMETHANE",                   {"H"},   "Cl",    {"Cl"},        "H"},
    {"DIIODOMETHANE",                     {"H"},   "I",     {"I"},         "H"},
    {"FLUOROMETHANE, METHYL FLUORIDE",    {"H"},   "F",     {"H"},         "H"},
    {"CHLOROMETHANE, METHYL CHLORIDE",    {"H"},   "Cl",    {"H"},         "H"},
    {"IODOMETHANE, METHYL IODIDE",        {"H"},   "I",     {"H"},         "H"},
    {"METHANE",                           {"H"},   "H",     {"H"},         "H"},
    {"METHANOL",                          {"H"},   "OH",    {"H"},         "H"},
    {"TETRABROMOMETHANE",                 {"Br"},  "Br",    {"Br"},        "Br"},
    {"TETRAFLUOROMETHANE",                {"F"},   "F",     {"F"},         "F"},
    {"TETRACHLOROMETHANE",                {"Cl"},  "Cl",    {"Cl"},        "Cl"},
    {"TETRAIODOMETHANE",                  {"I"},   "I",     {"I"},         "I"},
    {"TRIBROMOMETHANE, BROMOFORM",        {"Br"},  "Br",    {"Br"},        "H"},
    {"TRIFLUOROMETHANE, FLUOROFORM",      {"F"},   "F",     {"F"},         "H"},
    {"TRICHLOROMETHANE, CHLOROFORM",      {"Cl"},  "Cl",    {"Cl"},        "H"},
    {"TRIIODOMETHANE, IODOFORM",          {"I"},   "I",     {"I"},         "H"},
    {"DICHLOROFLUOROMETHANE",             {"F"},   "Cl",    {"Cl", 300},   "H"},  // top "Cl" 13 pixels left of the others
    {"ETHANAL, ACETALDEHYDE",             {"H"},   "CHO",   {"H"},         "H"},
    {"ETHANOIC (ACETIC) ACID",            {"H"},   "COOH",  {"H"},         "H"},
    {"METHANE THIOL",                     {"H"},   "SH",    {"H"},         "H"},
};

inline constexpr auto methaneLabelLists = composeLabels(methaneMembers, methaneLabels);
inline constexpr auto methaneDrawings = familyDrawings(methaneMembers, methaneLines, methaneLabelLists);

// ---------------------------------------------------------------------------
// Ethane family (17 drawings): two carbons with six substituents.

inline constexpr Line ethaneLines[] = {
    line(155,240, 247,240),
    line(286,240, 353,240),
    line(394,240, 486,240),
    line(265,120, 265,222),
    line(265,258, 265,360),
    line(375,120, 375,222),
    line(375,258, 375,360),
};

struct EthaneMember {
    const char* title = "";
    Substituent leftEnd;        // at y 234: x 133 for one letter, 122 for two
    const char* rightEnd = "";  // at 496,234 whatever its width
    Substituent upperLeft;      // at y 100: x 259 for one letter, 254 for two
    Substituent lowerLeft;      // at y 368: as the upper left
    Substituent upperRight;     // at y 100: x 368 for one letter, 360 for two
    Substituent lowerRight;     // at y 368: as the upper right
};

constexpr std::array<Label, 8> ethaneLabels(const EthaneMember& member) {
    return {{
        label("C",                    259,                                  234),
        label("C",                    368,                                  234),
        label(member.leftEnd.text,    ruleX(member.leftEnd, 133, 122),      234),
        label(member.rightEnd,        496,                                  234),
        label(member.upperLeft.text,  ruleX(member.upperLeft, 259, 254),    100),
        label(member.lowerLeft.text,  ruleX(member.lowerLeft, 259, 254),    368),
        label(member.upperRight.text, ruleX(member.upperRight, 368, 360),   100),
        label(member.lowerRight.text, ruleX(member.lowerRight, 368, 360),   368),
    }};
}

inline constexpr EthaneMember ethaneMembers[] = {
    // title                                     left end      right end  upper left  lower left  upper right  lower right
    {"BROMOETHANE, ETHYL BROMIDE",               {"H"},        "Br",      {"H"},      {"H"},      {"H"},       {"H"}},
    {"1,2-DIBROMOETHANE",                        {"Br"},       "Br",      {"H"},      {"H"},      {"H"},       {"H"}},
    {"1,2-DIFLUOROETHANE",                       {"F"},        "F",       {"H"},      {"H"},      {"H"},       {"H"}},
    {"1,1-DICHLOROETHANE",                       {"H"},        "H",       {"H"},      {"H"},      {"Cl"},      {"Cl"}},
    {"1,2-DICHLOROETHANE",                       {"Cl"},       "Cl",      {"H"},      {"H"},      {"H"},       {"H"}},
    {"1,2-DIIODOETHANE",                         {"I"},        "I",       {"H"},      {"H"},      {"H"},       {"H"}},
    {"ETHANE",                                   {"H"},        "H",       {"H"},      {"H"},      {"H"},       {"H"}},
    {"ETHANOL",                                  {"H"},        "OH",      {"H"},      {"H"},      {"H"},       {"H"}},
    {"ETHANE THIOL",                             {"H"},        "SH",      {"H"},      {"H"},      {"H"},       {"H"}},
    {"FLUOROETHANE, ETHYL FLUORIDE",             {"H"},        "F",       {"H"},      {"H"},      {"H"},       {"H"}},
    {"CHLOROETHANE, ETHYL CHLORIDE",             {"H"},        "Cl",      {"H"},      {"H"},      {"H"},       {"H"}},
    {"IODOETHANE, ETHYL IODIDE",                 {"H"},        "I",       {"H"},      {"H"},      {"H"},       {"H"}},
    {"2,2,2-TRICHLOROETHANE-1,1-DIOL",           {"Cl", 123},  "H",       {"Cl"},     {"Cl"},     {"OH"},      {"OH"}},  // left "Cl" one pixel right of the rule
    {"2-BROMO-2-CHLORO-1,1,1-TRIFLUOROETHANE",   {"F"},        "H",       {"F"},      {"F"},      {"Br"},      {"Cl"}},
    {"ETHANE-1,2-DIOL",                          {"HO"},       "OH",      {"H"},      {"H"},      {"H"},       {"H"}},
    {"ETHANE-1,2-DITHIOL",                       {"HS"},       "SH",      {"H"},      {"H"},      {"H"},       {"H"}},
    {"2-CHLOROETHANOL",                          {"Cl"},       "OH",      {"H"},      {"H"},      {"H"},       {"H"}},
};

inline constexpr auto ethaneLabelLists = composeLabels(ethaneMembers, ethaneLabels);
inline constexpr auto ethaneDrawings = familyDrawings(ethaneMembers, ethaneLines, ethaneLabelLists);

// ---------------------------------------------------------------------------
// Propane family (3 drawings): a three-carbon chain, every bond made of two
// overlapping 40-pixel lines. The template is the drawing "PROPANE".

inline constexpr Line propaneLines[] = {
    line( 89,210, 129,210),
    line(112,210, 152,210),
    line(194,210, 234,210),
    line(230,210, 270,210),
    line(313,210, 353,210),
    line(348,210, 388,210),
    line(430,210, 470,210),
    line(450,210, 490,210),
    line(168,270, 168,230),
    line(168,290, 168,250),
    line(169,191, 169,151),
    line(169,169, 169,129),
    line(290,168, 290,128),
    line(290,190, 290,150),
    line(290,269, 290,229),
    line(290,289, 290,249),
    line(410,289, 410,249),
    line(410,271, 410,231),
    line(410,190, 410,150),
    line(410,168, 410,128),
};

inline constexpr Label propaneLabels[] = {
    labelX3("C", 160,200),
    labelX3("C", 280,200),
    labelX3("C", 400,200),
    labelX3("H", 160,300),
    labelX3("H", 280,300),
    labelX3("H", 400,300),
    labelX3("H", 400,100),
    labelX3("H", 280,100),
    labelX3("H", 160,100),
    labelX3("H",  60,200),
    labelX3("H", 500,200),
};

struct ChainMember {
    const char* title = "";
    LabelChange change;  // none: the template itself
};

inline constexpr ChainMember propaneMembers[] = {
    // title           template label      replaced by
    {"PROPANE",        {}},
    {"1-PROPANOL",     {"H", {500,200},    "OH", {500,200}}},
    {"2-PROPANOL",     {"H", {280,100},    "OH", {270,100}}},
};

constexpr std::array<Label, 11> propaneMemberLabels(const ChainMember& member) {
    return withChange(propaneLabels, member.change);
}

inline constexpr auto propaneLabelLists = composeLabels(propaneMembers, propaneMemberLabels);
inline constexpr auto propaneDrawings = familyDrawings(propaneMembers, propaneLines, propaneLabelLists);

// ---------------------------------------------------------------------------
// Butane family (3 drawings): a four-carbon chain. The template is the
// drawing "BUTANE".

inline constexpr Line butaneLines[] = {
    line(211,227, 251,227),
    line(281,227, 321,227),
    line(352,228, 392,228),
    line(141,227, 181,227),
    line(422,228, 462,228),
    line(196,280, 196,240),
    line(196,212, 196,172),
    line(266,281, 266,241),
    line(266,211, 266,171),
    line(337,210, 337,170),
    line(337,282, 337,242),
    line(407,283, 407,243),
    line(407,210, 407,170),
};

inline constexpr Label butaneLabels[] = {
    label("C", 260,220),
    label("C", 330,220),
    label("C", 190,220),
    label("C", 401,221),
    label("H", 120,220),
    label("H", 470,221),
    label("H", 190,288),
    label("H", 260,288),
    label("H", 331,288),
    label("H", 401,288),
    label("H", 401,149),
    label("H", 331,149),
    label("H", 260,149),
    label("H", 190,149),
};

inline constexpr ChainMember butaneMembers[] = {
    // title           template label      replaced by
    {"BUTANE",         {}},
    {"1-BUTANOL",      {"H", {470,221},    "OH", {470,221}}},
    {"2-BUTANOL",      {"H", {331,288},    "OH", {321,288}}},
};

constexpr std::array<Label, 14> butaneMemberLabels(const ChainMember& member) {
    return withChange(butaneLabels, member.change);
}

inline constexpr auto butaneLabelLists = composeLabels(butaneMembers, butaneMemberLabels);
inline constexpr auto butaneDrawings = familyDrawings(butaneMembers, butaneLines, butaneLabelLists);

// ---------------------------------------------------------------------------
// Two-group family (3 drawings): two groups joined by one bond.

inline constexpr Line twoGroupLines[] = {
    line(286,240, 353,240),
};

struct TwoGroupMember {
    const char* title = "";
    const char* left = "";   // at 210,234
    const char* right = "";  // at 368,234
};

constexpr std::array<Label, 2> twoGroupLabels(const TwoGroupMember& member) {
    return {{
        label(member.left,  210,234),
        label(member.right, 368,234),
    }};
}

inline constexpr TwoGroupMember twoGroupMembers[] = {
    // title                           left       right
    {"ETHANDIOIC (OXALIC) ACID",       "HOOC",    "COOH"},
    {"METHANAL, FORMALDEHYDE",         "   H",    "CHO"},   // three spaces put the H at x 258
    {"METHANOIC (FORMIC) ACID",        "   H",    "COOH"},
};

inline constexpr auto twoGroupLabelLists = composeLabels(twoGroupMembers, twoGroupLabels);
inline constexpr auto twoGroupDrawings = familyDrawings(twoGroupMembers, twoGroupLines, twoGroupLabelLists);

// ---------------------------------------------------------------------------
// Carbonyl dichloride family (2 drawings). Each chlorine is drawn as two
// labels, "C" and "l", 26 pixels apart.

inline constexpr Line carbonylDichlorideLines[] = {
    line(230,236, 270,236),
    line(230,225, 270,225),
    line(308,245, 343,265),
    line(308,216, 343,196),
};

// The doubly bonded atom varies; the rest of the labels are shared.
struct DoublyBondedMember {
    const char* title = "";
    const char* atom = "";
};

constexpr std::array<Label, 6> carbonylDichlorideLabels(const DoublyBondedMember& member) {
    return {{
        labelX3("C",         280,220),
        labelX3("C",         351,176),
        labelX3("l",         377,176),
        labelX3("C",         351,261),
        labelX3("l",         377,261),
        labelX3(member.atom, 200,220),
    }};
}

inline constexpr DoublyBondedMember carbonylDichlorideMembers[] = {
    // title                                   atom at 200,220
    {"PHOSGENE, CARBONYL CHLORIDE",            "O"},
    {"THIOPHOSGENE, THIOCARBONYL CHLORIDE",    "S"},
};

inline constexpr auto carbonylDichlorideLabelLists =
    composeLabels(carbonylDichlorideMembers, carbonylDichlorideLabels);
inline constexpr auto carbonylDichlorideDrawings =
    familyDrawings(carbonylDichlorideMembers, carbonylDichlorideLines, carbonylDichlorideLabelLists);

// ---------------------------------------------------------------------------
// Urea family (2 drawings).

inline constexpr Line ureaLines[] = {
    line(211,239, 251,239),
    line(211,225, 251,225),
    line(292,248, 327,268),
    line(294,218, 329,198),
};

constexpr std::array<Label, 8> ureaLabels(const DoublyBondedMember& member) {
    return {{
        label(  "2",         386,193),
        label(  "2",         386,283),
        labelX3("C",         263,221),
        labelX3("N",         336,269),
        labelX3("N",         336,179),
        labelX3("H",         361,269),
        labelX3("H",         361,179),
        labelX3(member.atom, 180,220),
    }};
}

inline constexpr DoublyBondedMember ureaMembers[] = {
    // title                          atom at 180,220
    {"UREA, CARBAMIDE",               "O"},
    {"THIOUREA, THIOCARBAMIDE",       "S"},
};

inline constexpr auto ureaLabelLists = composeLabels(ureaMembers, ureaLabels);
inline constexpr auto ureaDrawings = familyDrawings(ureaMembers, ureaLines, ureaLabelLists);

// clang-format on

}  // namespace formula::open_chain
