#include "ptable/transitions.h"

namespace ptable {

namespace {

struct Transition {
    std::uint8_t cell;
    std::uint8_t up;
    std::uint8_t down;
    std::uint8_t left;
    std::uint8_t right;
};

// Each cursor key goes to the nearest occupied position in its direction
// (the lanthanide and actinide rows count as the lowest rows of columns 3 to
// 16) and wraps round from the end of a column or row to its other end.
// clang-format off
constexpr Transition originalTransitions[cellCount(TableEdition::original)] = {
    // cell, up, down, left, right
    {  1,  87,   3,   2,   2},  // H
    {  2,  86,  10,   1,   1},  // He
    {  3,   1,  11,  10,   4},  // Li
    {  4,  88,  12,   3,   5},  // Be
    {  5,  99,  13,   4,   6},  // B
    {  6, 100,  14,   5,   7},  // C
    {  7, 101,  15,   6,   8},  // N
    {  8, 102,  16,   7,   9},  // O
    {  9, 103,  17,   8,  10},  // F
    { 10,   2,  18,   9,   3},  // Ne
    { 11,   3,  19,  18,  12},  // Na
    { 12,   4,  20,  11,  13},  // Mg
    { 13,   5,  31,  12,  14},  // Al
    { 14,   6,  32,  13,  15},  // Si
    { 15,   7,  33,  14,  16},  // P
    { 16,   8,  34,  15,  17},  // S
    { 17,   9,  35,  16,  18},  // Cl
    { 18,  10,  36,  17,  11},  // Ar
    { 19,  11,  37,  36,  20},  // K
    { 20,  12,  38,  19,  21},  // Ca
    { 21,  89,  39,  20,  22},  // Sc
    { 22,  90,  40,  21,  23},  // Ti
    { 23,  91,  41,  22,  24},  // V
    { 24,  92,  42,  23,  25},  // Cr
    { 25,  93,  43,  24,  26},  // Mn
    { 26,  94,  44,  25,  27},  // Fe
    { 27,  95,  45,  26,  28},  // Co
    { 28,  96,  46,  27,  29},  // Ni
    { 29,  97,  47,  28,  30},  // Cu
    { 30,  98,  48,  29,  31},  // Zn
    { 31,  13,  49,  30,  32},  // Ga
    { 32,  14,  50,  31,  33},  // Ge
    { 33,  15,  51,  32,  34},  // As
    { 34,  16,  52,  33,  35},  // Se
    { 35,  17,  53,  34,  36},  // Br
    { 36,  18,  54,  35,  19},  // Kr
    { 37,  19,  55,  54,  38},  // Rb
    { 38,  20,  56,  37,  39},  // Sr
    { 39,  21,  57,  38,  40},  // Y
    { 40,  22,  72,  39,  41},  // Zr
    { 41,  23,  73,  40,  42},  // Nb
    { 42,  24,  74,  41,  43},  // Mo
    { 43,  25,  75,  42,  44},  // Tc
    { 44,  26,  76,  43,  45},  // Ru
    { 45,  27,  77,  44,  46},  // Rh
    { 46,  28,  78,  45,  47},  // Pd
    { 47,  29,  79,  46,  48},  // Ag
    { 48,  30,  80,  47,  49},  // Cd
    { 49,  31,  81,  48,  50},  // In
    { 50,  32,  82,  49,  51},  // Sn
    { 51,  33,  83,  50,  52},  // Sb
    { 52,  34,  84,  51,  53},  // Te
    { 53,  35,  85,  52,  54},  // I
    { 54,  36,  86,  53,  37},  // Xe
    { 55,  37,  87,  86,  56},  // Cs
    { 56,  38,  88,  55,  57},  // Ba
    { 57,  39,  89,  56,  72},  // La
    { 58, 104,  90,  71,  59},  // Ce
    { 59, 105,  91,  58,  60},  // Pr
    { 60, 106,  92,  59,  61},  // Nd
    { 61, 107,  93,  60,  62},  // Pm
    { 62, 108,  94,  61,  63},  // Sm
    { 63, 109,  95,  62,  64},  // Eu
    { 64, 110,  96,  63,  65},  // Gd
    { 65, 111,  97,  64,  66},  // Tb
    { 66, 112,  98,  65,  67},  // Dy
    { 67,  81,  99,  66,  68},  // Ho
    { 68,  82, 100,  67,  69},  // Er
    { 69,  83, 101,  68,  70},  // Tm
    { 70,  84, 102,  69,  71},  // Yb
    { 71,  85, 103,  70,  58},  // Lu
    { 72,  40, 104,  57,  73},  // Hf
    { 73,  41, 105,  72,  74},  // Ta
    { 74,  42, 106,  73,  75},  // W
    { 75,  43, 107,  74,  76},  // Re
    { 76,  44, 108,  75,  77},  // Os
    { 77,  45, 109,  76,  78},  // Ir
    { 78,  46, 110,  77,  79},  // Pt
    { 79,  47, 111,  78,  80},  // Au
    { 80,  48, 112,  79,  81},  // Hg
    { 81,  49,  67,  80,  82},  // Tl
    { 82,  50,  68,  81,  83},  // Pb
    { 83,  51,  69,  82,  84},  // Bi
    { 84,  52,  70,  83,  85},  // Po
    { 85,  53,  71,  84,  86},  // At
    { 86,  54,   2,  85,  55},  // Rn
    { 87,  55,   1, 112,  88},  // Fr
    { 88,  56,   4,  87,  89},  // Ra
    { 89,  57,  21,  88, 104},  // Ac
    { 90,  58,  22, 103,  91},  // Th
    { 91,  59,  23,  90,  92},  // Pa
    { 92,  60,  24,  91,  93},  // U
    { 93,  61,  25,  92,  94},  // Np
    { 94,  62,  26,  93,  95},  // Pu
    { 95,  63,  27,  94,  96},  // Am
    { 96,  64,  28,  95,  97},  // Cm
    { 97,  65,  29,  96,  98},  // Bk
    { 98,  66,  30,  97,  99},  // Cf
    { 99,  67,   5,  98, 100},  // Es
    {100,  68,   6,  99, 101},  // Fm
    {101,  69,   7, 100, 102},  // Md
    {102,  70,   8, 101, 103},  // No
    {103,  71,   9, 102,  90},  // Lr
    {104,  72,  58,  89, 105},  // Ku
    {105,  73,  59, 104, 106},  // Ha
    {106,  74,  60, 105, 107},
    {107,  75,  61, 106, 108},
    {108,  76,  62, 107, 109},
    {109,  77,  63, 108, 110},
    {110,  78,  64, 109, 111},
    {111,  79,  65, 110, 112},
    {112,  80,  66, 111,  87},
};

// Today's table by the same rule: the cells whose moves 113 to 118 change
// (period 7 now runs on to group 18; columns 12 to 17 reach down to it), and
// the new cells. Every other cell moves as in the original table.
constexpr Transition todayTransitions[] = {
    // cell, up, down, left, right
    {  2, 118,  10,   1,   1},  // He
    { 67, 113,  99,  66,  68},  // Ho
    { 68, 114, 100,  67,  69},  // Er
    { 69, 115, 101,  68,  70},  // Tm
    { 70, 116, 102,  69,  71},  // Yb
    { 71, 117, 103,  70,  58},  // Lu
    { 81,  49, 113,  80,  82},  // Tl
    { 82,  50, 114,  81,  83},  // Pb
    { 83,  51, 115,  82,  84},  // Bi
    { 84,  52, 116,  83,  85},  // Po
    { 85,  53, 117,  84,  86},  // At
    { 86,  54, 118,  85,  55},  // Rn
    { 87,  55,   1, 118,  88},  // Fr
    {112,  80,  66, 111, 113},  // Cn
    {113,  81,  67, 112, 114},  // Nh
    {114,  82,  68, 113, 115},  // Fl
    {115,  83,  69, 114, 116},  // Mc
    {116,  84,  70, 115, 117},  // Lv
    {117,  85,  71, 116, 118},  // Ts
    {118,  86,   2, 117,  87},  // Og
};
// clang-format on

const Transition* transitionOf(TableEdition edition, int atomicNumber) {
    if (atomicNumber < 1 || atomicNumber > cellCount(edition)) return nullptr;
    if (edition == TableEdition::today) {
        for (const Transition& entry : todayTransitions)
            if (entry.cell == atomicNumber) return &entry;
    }
    return &originalTransitions[atomicNumber - 1];
}

}  // namespace

int cellAfter(TableEdition edition, int atomicNumber, CursorMove move) {
    const Transition* found = transitionOf(edition, atomicNumber);
    if (found == nullptr) return 0;
    const Transition& entry = *found;
    switch (move) {
        case CursorMove::up:
            return entry.up;
        case CursorMove::down:
            return entry.down;
        case CursorMove::left:
            return entry.left;
        case CursorMove::right:
            return entry.right;
    }
    return atomicNumber;
}

}  // namespace ptable
