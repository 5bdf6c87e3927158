// The drawings of carbocyclic and heterocyclic ring systems and of benzene and
// naphthalene derivatives (48 drawings), in the catalogue's order: the plain
// ring drawings, the unsaturated five-membered rings, the monosubstituted
// benzene family, then the other ring drawings one by one.
//
// An aromatic ring has its inscribed circle or, in most heterocycles, extra
// lines inside the ring beside the sides with double bonds; a heteroatom is a
// label written over a ring vertex. Rings come first in each drawing, then
// lines, then labels at magnification 2, then labels at magnification 3.

#include <array>
#include <cstddef>

#include "formula/catalogue.h"
#include "formula/ring_catalogue_notation.h"

namespace formula {

namespace {

using namespace ring_catalogue;

// clang-format off

// ---- Plain ring drawings: rings and at most two heteroatom labels, no lines.
// The labels " O " and " N " are a space, the letter and a space; at
// magnification 3 the letter is painted 24 pixels right of the given x, on the
// ring vertex.

struct PlainRingRow {
    const char* title = "";
    UpTo<Ring, 3> rings;
    UpTo<Label, 2> labels;  // at magnification 3
};

// Fourteen rows, the first entries of the catalogue in this order. Size-3 hexagons side by side
// step 170 pixels in x: 150 and 320 in the naphthalenes, and 65, 235 and 405 in anthracene. A " O
// " label at x 286 puts its letter at 286 + 24 = 310, the same x at which the tetrahydrofuran row
// writes its bare "O" over the pentagon.
constexpr PlainRingRow plainRingRows[] = {
    // title                   rings                                 labels ×3
    {"BENZENE",                {hexagon(3, 235,290, withCircle)},    {}},
    {"CYCLOHEXANE",            {hexagon(3, 235,290)},                {}},
    {"1,4-DIOXANE",            {hexagon(3, 235,290)},                {labelX3(" O ", 286,126),
                                                                      labelX3(" O ", 286,333)}},
    {"PYRIDINE, AZINE",        {hexagon(3, 235,290, withCircle)},    {labelX3(" N ", 286,136)}},
    {"NAPHTALENE",             {hexagon(3, 150,290, withCircle),
                                hexagon(3, 320,290, withCircle)},    {}},
    {"TETRAHYDRONAPHTALENE",   {hexagon(3, 150,290, withCircle),
                                hexagon(3, 320,290)},                {}},
    {"DEKAHYDRONAPHTALENE",    {hexagon(3, 150,290),
                                hexagon(3, 320,290)},                {}},
    {"QUINOLINE",              {hexagon(3, 150,290, withCircle),
                                hexagon(3, 320,290, withCircle)},    {labelX3(" N ", 373,135)}},
    {"ISOQUINOLINE",           {hexagon(3, 150,290, withCircle),
                                hexagon(3, 320,290, withCircle)},    {labelX3(" N ", 449,179)}},
    {"ANTHRACENE",             {hexagon(3,  65,290, withCircle),
                                hexagon(3, 235,290, withCircle),
                                hexagon(3, 405,290, withCircle)},    {}},
    {"PHENANTHRENE",           {flatHexagon(2, 120,260, withCircle),
                                flatHexagon(2, 225,200, withCircle),
                                flatHexagon(2, 330,260, withCircle)}, {}},
    {"CYCLOPENTANE",           {pentagon(3, 235,347)},               {}},
    {"TETRAHYDROFURAN",        {pentagon(3, 235,347)},               {labelX3("O", 310,182)}},
    {"TETRAHYDROTHIOPHENE",    {pentagon(3, 235,347)},               {labelX3("S", 311,184)}},
};

// ---- Unsaturated five-membered rings with one heteroatom: the plain ring of
// the same heteroatom with its label, plus four lines that double the two side
// bonds.

struct UnsaturatedFiveRing {
    // The same pentagon as the cyclopentane rows, so the furan and thiophene labels sit exactly
    // where the tetrahydrofuran and tetrahydrothiophene rows put theirs (x 310 and 311).
    static constexpr std::array rings{
        pentagon(3, 235,347),
    };
    // Each doubled side is two 40-pixel vertical segments from y 336 up to 255, meeting at y
    // 295/296. One pair stands at x 247 and the other at x 392.
    static constexpr std::array lines{
        line(247,336, 247,296),
        line(247,295, 247,255),
        line(392,295, 392,255),
        line(392,336, 392,296),
    };
};

struct HeteroatomRow {
    const char* title = "";
    // A one-element std::array, handed to the drawing as it stands, where the other families call
    // steps() on their labels.
    std::array<Label, 1> label;  // at magnification 3
};

// Two rows, placed in the catalogue right after the fourteen plain rings.
constexpr HeteroatomRow unsaturatedFiveRingRows[] = {
    // title               label ×3
    {"FURAN",              {labelX3("O", 310,182)}},
    {"THIOPHENE, THIOL",   {labelX3("S", 311,184)}},
};

// ---- Monosubstituted benzene family: a benzene ring with one substituent
// above its top vertex; NH2, NO2 and CH3 carry a subscript.

struct MonosubstitutedBenzene {
    // A size-3 benzene anchored at (235, 340). The line below rises from (320, 193) to y 93, and
    // every substituent label sits at y 73, just above its end.
    static constexpr std::array rings{
        hexagon(3, 235,340, withCircle),
    };
    static constexpr std::array lines{
        line(320,193, 320,93),
    };
};

struct SubstituentRow {
    const char* title = "";
    UpTo<Label, 2> labels;  // the substituent, then its subscript if any
};

// Nine rows. Two-letter groups start at x 306 and longer ones at 315. A subscript goes at (349,
// 83), 34 pixels right of its group and 10 pixels lower than the group's y of 73.
constexpr SubstituentRow monosubstitutedBenzeneRows[] = {
    // title                                  substituent            subscript
    {"PHENOL",                                {label("OH",   306,73)}},
    {"CHLOROBENZENE",                         {label("Cl",   306,73)}},
    {"BROMOBENZENE",                          {label("Br",   306,73)}},
    {"THIOPHENOL",                            {label("SH",   306,73)}},
    {"ANILINE, PHENYLAMINE",                  {label("NH",   315,73), label("2", 349,83)}},
    {"NITROBENZENE",                          {label("NO",   315,73), label("2", 349,83)}},
    {"TOLUENE, METHYLBENZENE",                {label("CH",   315,73), label("3", 349,83)}},
    {"BENZALDEHYDE, BENZENECARBALDEHYDE",     {label("CHO",  315,73)}},
    {"BENZENECARBOXYLIC (BENZOIC) ACID",      {label("COOH", 315,73)}},
};

// ---- Other ring drawings, one by one.

struct Cyclohexanol : IndividualDrawing {
    static constexpr const char* title = "CYCLOHEXANOL";
    static constexpr std::array rings{
        hexagon(3, 235,340),
    };
    // The ring and bond match the substituted-benzene family, but without the circle, and the "OH"
    // sits at y 76 rather than the family's 73.
    static constexpr std::array lines{
        line(320,193, 320,93),
    };
    static constexpr std::array labels{
        label("OH", 306,76),
    };
};

struct Cyclopentanol : IndividualDrawing {
    static constexpr const char* title = "CYCLOPENTANOL";
    // The pentagon sits 42 pixels lower than the plain five-membered rings (389 against 347). Its
    // bond is two 40-pixel segments from y 241 up to 160, and O and H are separate labels 20
    // pixels apart.
    static constexpr std::array rings{
        pentagon(3, 235,389),
    };
    static constexpr std::array lines{
        line(320,241, 320,201),
        line(320,200, 320,160),
    };
    static constexpr std::array labels{
        label("O", 305,140),
        label("H", 325,140),
    };
};

struct Pyrrole : IndividualDrawing {
    static constexpr const char* title = "PYRROLE, AZOLE";
    static constexpr std::array rings{
        pentagon(3, 235,347),
    };
    // The side lines stand at x 245 and 393, unlike the 247 and 392 of the furan family. The fifth
    // line, from y 189 to 149, joins the N at y 192 to the H above it at y 120.
    static constexpr std::array lines{
        line(245,336, 245,296),
        line(245,295, 245,255),
        line(393,295, 393,255),
        line(393,336, 393,296),
        line(320,189, 320,149),
    };
    static constexpr std::array labels{
        labelX3("N", 310,192),
        labelX3("H", 310,120),
    };
};

struct Pyrazole : IndividualDrawing {
    static constexpr const char* title = "PYRAZOLE, or 1,2-DIAZOLE";
    // Anchored at (222, 367). The lines at x 232 and 381 double the sides, and the one at x 307
    // joins the upper N at y 210 to its H at y 135.
    static constexpr std::array rings{
        pentagon(3, 222,367),
    };
    static constexpr std::array lines{
        line(232,312, 232,272),
        line(232,353, 232,313),
        line(381,353, 381,313),
        line(381,328, 381,288),
        line(307,200, 307,160),
    };
    static constexpr std::array labels{
        labelX3("N", 382,259),
        labelX3("N", 298,210),
        labelX3("H", 297,135),
    };
};

struct Imidazole : IndividualDrawing {
    static constexpr const char* title = "IMIDAZOLE, or 1,3-DIAZOLE";
    static constexpr std::array rings{
        pentagon(3, 220,347),
    };
    static constexpr std::array lines{
        line(231,293, 231,253),
        line(231,333, 231,293),
        line(308,187, 308,147),
        line(379,292, 379,252),
        line(379,333, 379,293),
    };
    // The top N carries the H, written 71 pixels above it at y 122. The second N is written low on
    // the right at (386, 333).
    static constexpr std::array labels{
        labelX3("N", 298,193),
        labelX3("H", 298,122),
        labelX3("N", 386,333),
    };
};

struct Pyridazine : IndividualDrawing {
    static constexpr const char* title = "PYRIDAZINE, or 1,2-DIAZINE";
    static constexpr std::array rings{
        hexagon(3, 200,307),
    };
    // With no inscribed circle, the aromatic ring is marked by three doubled sides. Two slanted
    // pairs have segments 35 pixels across and 20 up or down, and one vertical pair at x 213 runs
    // from y 296 up to 215.
    static constexpr std::array lines{
        line(287,177, 322,197),
        line(316,193, 351,213),
        line(322,318, 357,298),
        line(286,338, 321,318),
        line(213,255, 213,215),
        line(213,296, 213,256),
    };
    static constexpr std::array labels{
        labelX3("N", 277,151),
        labelX3("N", 359,198),
    };
};

struct Pyrimidine : IndividualDrawing {
    static constexpr const char* title = "PYRIMIDINE, or 1,3-DIAZINE";
    static constexpr std::array rings{
        hexagon(3, 200,307),
    };
    static constexpr std::array lines{
        line(300,180, 335,200),
        line(324,194, 359,214),
        line(320,320, 355,300),
        line(284,340, 319,320),
        line(214,255, 214,215),
        line(214,296, 214,256),
    };
    static constexpr std::array labels{
        labelX3("N", 276,152),
        labelX3("N", 367,297),
    };
};

struct Pyrazine : IndividualDrawing {
    static constexpr const char* title = "PYRAZINE, or 1,4-DIAZINE";
    // Anchored 20 pixels right of and 20 pixels above the other two diazines' (200, 307), so its
    // lines and labels are all placed apart from theirs.
    static constexpr std::array rings{
        hexagon(3, 220,287),
    };
    static constexpr std::array lines{
        line(233,238, 233,198),
        line(233,279, 233,239),
        line(313,313, 348,293),
        line(344,295, 379,275),
        line(313,160, 348,180),
        line(345,178, 380,198),
    };
    static constexpr std::array labels{
        labelX3("N", 293,323),
        labelX3("N", 297,132),
    };
};

struct Indole : IndividualDrawing {
    static constexpr const char* title = "INDOLE";
    // The pentagon's anchor at x 311 is 171 pixels right of the hexagon's at 140. Ten 40-pixel
    // segments in pairs double sides of both rings. The pair at x 398, from y 146 to 65, runs
    // between the N at y 153 and the H at y 49.
    static constexpr std::array rings{
        hexagon(3, 140,307),
        pentagon(3, 311,307),
    };
    static constexpr std::array lines{
        line(296,296, 296,256),
        line(296,255, 296,215),
        line(468,255, 468,215),
        line(468,296, 468,256),
        line(398,146, 398,106),
        line(398,105, 398,65),
        line(156,214, 191,194),
        line(192,194, 227,174),
        line(153,298, 188,318),
        line(189,318, 224,338),
    };
    static constexpr std::array labels{
        labelX3("N", 389,153),
        labelX3("H", 388,49),
    };
};

struct Acridine : IndividualDrawing {
    static constexpr const char* title = "ACRIDINE, or 9-AZAANTHRACENE";
    // The hexagons step 171 pixels (40, 211, 382) and have no circles. Fourteen segments in seven
    // pairs double the aromatic sides, and the single N label at (287, 112) falls within the
    // middle ring's span.
    static constexpr std::array rings{
        hexagon(3,  40,267),
        hexagon(3, 211,267),
        hexagon(3, 382,267),
    };
    static constexpr std::array lines{
        line(200,260, 200,220),
        line(200,219, 200,179),
        line( 57,175,  92,155),
        line( 93,155, 128,135),
        line(298,298, 333,278),
        line(334,278, 369,258),
        line(472,298, 507,278),
        line(508,278, 543,258),
        line( 54,258,  89,278),
        line( 90,279, 125,299),
        line(304,139, 339,159),
        line(331,154, 366,174),
        line(468,137, 503,157),
        line(504,157, 539,177),
    };
    static constexpr std::array labels{
        labelX3("N", 287,112),
    };
};

struct OrthoXylene : IndividualDrawing {
    static constexpr const char* title = "o-XYLENE, or 1,2-DIMETHYLBENZENE";
    // Size-2 ring. Each methyl is a bond of two segments plus a C and an H at magnification 3,
    // followed by a plain "3" label as its subscript. For the upper methyl, the C is at x 270, the
    // H at 296 and the 3 at 322.
    static constexpr std::array rings{
        hexagon(2, 220,285, withCircle),
    };
    static constexpr std::array lines{
        line(280,179, 280,139),
        line(280,138, 280,98),
        line(340,215, 375,195),
        line(376,195, 411,175),
    };
    static constexpr std::array labels{
        label("3", 322,90),
        label("3", 467,175),
        labelX3("C", 270,75),
        labelX3("C", 417,163),
        labelX3("H", 296,75),
        labelX3("H", 442,163),
    };
};

struct MetaXylene : IndividualDrawing {
    static constexpr const char* title = "m-XYLENE, or 1,3-DIMETHYLBENZENE";
    static constexpr std::array rings{
        hexagon(2, 240,285, withCircle),
    };
    // The second methyl bond slants down and right from (360, 285) to (431, 325), where
    // ortho-xylene's rises from (340, 215).
    static constexpr std::array lines{
        line(300,181, 300,141),
        line(300,140, 300,100),
        line(360,285, 395,305),
        line(396,305, 431,325),
    };
    static constexpr std::array labels{
        label("3", 339,87),
        label("3", 488,333),
        labelX3("C", 289,75),
        labelX3("C", 438,320),
        labelX3("H", 314,75),
        labelX3("H", 463,320),
    };
};

struct ParaXylene : IndividualDrawing {
    static constexpr const char* title = "p-XYLENE, or 1,4-DIMETHYLBENZENE";
    static constexpr std::array rings{
        hexagon(2, 240,275, withCircle),
    };
    // The lower bond runs down from y 310 to 391, and its C and H are written at y 398, under the
    // ring.
    static constexpr std::array lines{
        line(300,171, 300,131),
        line(300,130, 300,90),
        line(300,350, 300,310),
        line(300,391, 300,351),
    };
    static constexpr std::array labels{
        label("3", 340,76),
        label("3", 340,410),
        labelX3("C", 291,63),
        labelX3("C", 291,398),
        labelX3("H", 316,398),
        labelX3("H", 316,63),
    };
};

struct Mesitylene : IndividualDrawing {
    static constexpr const char* title = "MESITYLENE, or 1,3,5-TRIMETHYLBENZENE";
    static constexpr std::array rings{
        hexagon(2, 240,305, withCircle),
    };
    // Three methyl bonds: one up from y 199, one down and right from (361, 305), one down and left
    // from (238, 306). The left group reads H3C, with the H at x 101, the 3 at 126 and the C at
    // 142.
    static constexpr std::array lines{
        line(300,199, 300,159),
        line(300,159, 300,119),
        line(361,305, 396,325),
        line(398,326, 433,346),
        line(203,326, 238,306),
        line(167,346, 202,326),
    };
    static constexpr std::array labels{
        label("3", 490,357),
        label("3", 126,356),
        label("3", 340,105),
        labelX3("C", 290,93),
        labelX3("H", 315,93),
        labelX3("C", 142,343),
        labelX3("C", 440,343),
        labelX3("H", 465,343),
        labelX3("H", 101,344),
    };
};

struct Cumene : IndividualDrawing {
    static constexpr const char* title = "CUMENE, ISOPROPYLBENZENE";
    static constexpr std::array rings{
        hexagon(3, 220,307, withCircle),
    };
    // An isopropyl group. The bond from the ring ends at the CH written at (295, 54), and
    // horizontal bonds at y 64 run left to x 207 and right to 428. The left methyl reads H3C (H at
    // 141, 3 at 166, C at 182), so its carbon faces its bond; the right one reads CH3 from x 436.
    static constexpr std::array lines{
        line(305,160, 305,120),
        line(305,119, 305,79),
        line(248,64, 288,64),
        line(207,64, 247,64),
        line(347,64, 387,64),
        line(388,64, 428,64),
    };
    static constexpr std::array labels{
        label("3", 166,67),
        label("3", 487,67),
        labelX3("C", 295,54),
        labelX3("H", 320,54),
        labelX3("C", 436,54),
        labelX3("C", 182,54),
        labelX3("H", 462,54),
        labelX3("H", 141,55),
    };
};

// Its 40-character title fills the screen's width from x 0.
struct ParaCymene : IndividualDrawing {
    static constexpr const char* title = "p-CYMENE, or 4-ISOPROPYL-1-METHYLBENZENE";
    static constexpr Point titleAt{0, 460};
    static constexpr std::array rings{
        hexagon(3, 220,287, withCircle),
    };
    // Cumene's ring, bond and isopropyl labels, each moved 20 pixels up (ring y 287, bonds y 44,
    // labels y 34). A methyl is added below: a bond from y 336 to 394, then CH at y 400 with its 3
    // at (344, 414).
    static constexpr std::array lines{
        line(305,140, 305,100),
        line(305,99, 305,59),
        line(248,44, 288,44),
        line(207,44, 247,44),
        line(347,44, 387,44),
        line(388,44, 428,44),
        line(305,376, 305,336),
        line(305,394, 305,354),
    };
    static constexpr std::array labels{
        label("3", 344,414),
        label("3", 166,47),
        label("3", 487,47),
        labelX3("C", 295,34),
        labelX3("H", 320,34),
        labelX3("C", 436,34),
        labelX3("C", 182,34),
        labelX3("H", 462,34),
        labelX3("H", 141,35),
        labelX3("C", 295,400),
        labelX3("H", 320,400),
    };
};

struct Styrene : IndividualDrawing {
    static constexpr const char* title = "STYRENE, VINYLBENZENE";
    static constexpr std::array rings{
        hexagon(3, 160,327, withCircle),
    };
    // The vinyl double bond is two parallel strokes at y 75 and 83. Each stroke is two overlapping
    // 40-pixel segments covering x 291 to 346. The labels read CH, then CH with its subscript 2 at
    // x 412.
    static constexpr std::array lines{
        line(244,180, 244,140),
        line(244,139, 244,99),
        line(291,75, 331,75),
        line(306,75, 346,75),
        line(306,83, 346,83),
        line(291,83, 331,83),
    };
    static constexpr std::array labels{
        label("2", 412,83),
        labelX3("C", 235,70),
        labelX3("H", 262,69),
        labelX3("C", 358,69),
        labelX3("H", 386,69),
    };
};

struct Divinylbenzene : IndividualDrawing {
    static constexpr const char* title = "1,4-DIVINYLBENZENE";
    static constexpr std::array rings{
        hexagon(2, 200,275, withCircle),
    };
    // Both vinyl groups repeat styrene's pattern on a size-2 ring, one above at y 77/85 and one
    // below at y 389/399. The vertical bonds above and below are each two overlapping segments.
    static constexpr std::array lines{
        line(260,169, 260,129),
        line(260,138, 260,98),
        line(260,351, 260,311),
        line(260,377, 260,337),
        line(302,77, 342,77),
        line(321,77, 361,77),
        line(321,85, 361,85),
        line(302,85, 342,85),
        line(302,389, 342,389),
        line(317,389, 357,389),
        line(317,399, 357,399),
        line(303,399, 343,399),
    };
    static constexpr std::array labels{
        label("2", 420,84),
        label("2", 417,398),
        labelX3("C", 250,70),
        labelX3("C", 250,384),
        labelX3("H", 275,70),
        labelX3("H", 275,384),
        labelX3("C", 369,70),
        labelX3("C", 366,384),
        labelX3("H", 395,70),
        labelX3("H", 391,384),
    };
};

// Unlike the other methyl groups of this catalogue, the subscript "3"s are
// drawn at magnification 3.
struct DimethylNaphtalene : IndividualDrawing {
    static constexpr const char* title = "1,2-DIMETHYLNAPHTALENE";
    static constexpr std::array rings{
        hexagon(3, 100,317, withCircle),
        hexagon(3, 270,317, withCircle),
    };
    static constexpr std::array lines{
        line(355,169, 355,129),
        line(355,128, 355,88),
        line(441,216, 476,196),
        line(477,195, 512,175),
    };
    static constexpr std::array labels{
        labelX3("C", 346,62),
        labelX3("C", 518,162),
        labelX3("H", 371,62),
        labelX3("H", 543,162),
        labelX3("3", 396,74),
        labelX3("3", 570,175),
    };
};

struct EthylAnthracene : IndividualDrawing {
    static constexpr const char* title = "9-ETHYLANTHRACENE";
    static constexpr std::array rings{
        hexagon(3,  60,307, withCircle),
        hexagon(3, 230,307, withCircle),
        hexagon(3, 400,307, withCircle),
    };
    static constexpr std::array lines{
        line(315,159, 315,119),
        line(315,124, 315,84),
    };
    // The ethyl group reads C2H5 from four labels: C at x 306, subscript 2 at 329, H at 344 and
    // subscript 5 at 368, all on the middle ring's upward bond.
    static constexpr std::array labels{
        label("2", 329,73),
        label("5", 368,73),
        labelX3("C", 306,60),
        labelX3("H", 344,60),
    };
};

struct Biphenyl : IndividualDrawing {
    static constexpr const char* title = "BIPHENYL";
    static constexpr std::array rings{
        flatHexagon(3,  60,205, withCircle),
        flatHexagon(3, 377,204, withCircle),
    };
    // The bond starts at x 254 and ends at 376, one pixel short of the second ring's anchored left
    // vertex at 377, in three 40-pixel pieces. This drawing has no labels member.
    static constexpr std::array lines{
        line(254,204, 294,204),
        line(295,204, 335,204),
        line(336,204, 376,204),
    };
};

struct Stilbene : IndividualDrawing {
    static constexpr const char* title = "STILBENE, or 1,2-DIPHENYLETHYLENE";
    static constexpr std::array rings{
        flatHexagon(2,  20,220, withCircle),
        flatHexagon(2, 467,220, withCircle),
    };
    // Single bonds run from x 161 to 224 and from 404 to 467, the second ending at the right
    // ring's anchor. The central double bond is two strokes at y 216 and 224, each of two
    // overlapping segments from x 284 to 342, between the two CH labels.
    static constexpr std::array lines{
        line(161,220, 201,220),
        line(184,220, 224,220),
        line(284,216, 324,216),
        line(284,224, 324,224),
        line(302,224, 342,224),
        line(302,216, 342,216),
        line(404,219, 444,219),
        line(427,219, 467,219),
    };
    static constexpr std::array labels{
        labelX3("C", 231,210),
        labelX3("H", 257,210),
        labelX3("C", 351,209),
        labelX3("H", 377,209),
    };
};

struct Diphenylbutane : IndividualDrawing {
    static constexpr const char* title = "1,4-DIPHENYLBUTANE";
    static constexpr std::array rings{
        flatHexagon(1,  20,215, withCircle),
        flatHexagon(1, 524,215, withCircle),
    };
    // Size-1 rings at x 20 and 524 are joined through four CH2 groups by five 40-pixel bonds
    // starting 95 or 96 pixels apart. The last bond ends at the right ring's anchor, x 524. The
    // first two groups are spelled C, H, 2; the last two are spelled CH, 2.
    static constexpr std::array lines{
        line(101,215, 141,215),
        line(196,215, 236,215),
        line(292,215, 332,215),
        line(388,215, 428,215),
        line(484,215, 524,215),
    };
    static constexpr std::array labels{
        label("C",  147,209),
        label("H",  164,209),
        label("2",  180,216),
        label("C",  242,208),
        label("H",  259,208),
        label("2",  276,214),
        label("CH", 338,208),
        label("2",  370,214),
        label("CH", 434,208),
        label("2",  466,214),
    };
};

// clang-format on

constexpr std::array otherRingDrawings{
    drawingOf<Cyclohexanol>(),       drawingOf<Cyclopentanol>(),   drawingOf<Pyrrole>(),
    drawingOf<Pyrazole>(),           drawingOf<Imidazole>(),       drawingOf<Pyridazine>(),
    drawingOf<Pyrimidine>(),         drawingOf<Pyrazine>(),        drawingOf<Indole>(),
    drawingOf<Acridine>(),           drawingOf<OrthoXylene>(),     drawingOf<MetaXylene>(),
    drawingOf<ParaXylene>(),         drawingOf<Mesitylene>(),      drawingOf<Cumene>(),
    drawingOf<ParaCymene>(),         drawingOf<Styrene>(),         drawingOf<Divinylbenzene>(),
    drawingOf<DimethylNaphtalene>(), drawingOf<EthylAnthracene>(), drawingOf<Biphenyl>(),
    drawingOf<Stilbene>(),           drawingOf<Diphenylbutane>(),
};

// 14 plain rows + 2 unsaturated rings + 9 substituted benzenes + 23 individual drawings = 48
// drawings.
constexpr std::size_t ringSystemCount = std::size(plainRingRows) + std::size(unsaturatedFiveRingRows) +
                                        std::size(monosubstitutedBenzeneRows) + otherRingDrawings.size();

// The whole catalogue in its order, each family member composed from its
// family's shared steps and its own row.
constexpr std::array<FormulaDrawing, ringSystemCount> ringSystems = [] {
    // Every slot starts default-valued. The four loops fill exactly ringSystemCount slots because
    // that count is the sum of their sizes, so next ends at 48.
    std::array<FormulaDrawing, ringSystemCount> drawings{};
    std::size_t next = 0;
    for (const PlainRingRow& row : plainRingRows) {
        // A plain ring has no lines, so its line slot gets {}. The row's rings and labels enter
        // through steps(), and its title goes at defaultTitlePosition.
        drawings[next++] = {row.title, defaultTitlePosition, row.rings.steps(), {}, row.labels.steps()};
    }
    for (const HeteroatomRow& row : unsaturatedFiveRingRows) {
        // Every family member passes the same static rings and lines and differs only in title and
        // label.
        drawings[next++] = {row.title, defaultTitlePosition, UnsaturatedFiveRing::rings, UnsaturatedFiveRing::lines,
                            row.label};
    }
    for (const SubstituentRow& row : monosubstitutedBenzeneRows) {
        drawings[next++] = {row.title, defaultTitlePosition, MonosubstitutedBenzene::rings,
                            MonosubstitutedBenzene::lines, row.labels.steps()};
    }
    // The individual drawings were built whole by drawingOf, so they are assigned as they stand,
    // after the three families.
    for (const FormulaDrawing& drawing : otherRingDrawings) drawings[next++] = drawing;
    return drawings;
}();

}  // namespace

// The span covers all 48 drawings in catalogue order, and the table behind it is filled during
// compilation.
std::span<const FormulaDrawing> ringSystemDrawings() { return ringSystems; }

}  // namespace formula
