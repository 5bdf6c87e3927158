// The twelve largest drawings, alkaloids and a steroid hormone (12 drawings),
// in the catalogue's order: the morphine family, then the individual
// drawings one by one. They combine several ring outlines, often of the small
// sizes 1 and 2, with bond lines and many labels with subscripts. Rings come
// first in each drawing, then lines, then labels at magnification 2, then
// labels at magnification 3.

#include <array>
#include <cstddef>

#include "formula/catalogue.h"
#include "formula/ring_catalogue_notation.h"

namespace formula {

namespace {

using namespace ring_catalogue;

// clang-format off

// ---- Morphine family: the members share every ring, every line and the
// first twelve labels, and differ only in the labels that complete the
// lower-right group after its shared "O" 455,371 and in the lower-left group,
// which starts at 90,380. Every label, subscripts included, is at
// magnification 3.

struct MorphineFamily {
    // All three rings are size-2 flat hexagons; only the first, at 100,260, has the inscribed
    // circle.
    static constexpr std::array rings{
        flatHexagon(2, 100,260, withCircle),
        flatHexagon(2, 205,200),
        flatHexagon(2, 310,260),
    };
    // Fourteen bond lines shared by every member, which refers to this array through its span.
    static constexpr std::array lines{
        line(409,209, 439,264),
        line(308,341, 343,321),
        line(203,320, 238,340),
        line(226,333, 261,353),
        line(287,353, 322,333),
        line(311,140, 341,85),
        line(376,82, 416,82),
        line(417,82, 457,82),
        line(357,140, 357,100),
        line(357,216, 357,176),
        line(357,241, 357,201),
        line(294,260, 334,260),
        line(105,374, 135,319),
        line(416,322, 449,377),
    };
    // The shared twelve end with the "O" at 455,371; each row's first further label sits at x 481,
    // 26 pixels to its right, continuing that group.
    static constexpr std::array labels{
        labelX3("O", 264,344),
        labelX3("N", 347,72),
        labelX3("C", 467,71),
        labelX3("H", 493,71),
        labelX3("3", 518,85),
        labelX3("C", 342,249),
        labelX3("H", 368,249),
        labelX3("2", 395,263),
        labelX3("C", 348,148),
        labelX3("H", 375,148),
        labelX3("2", 400,162),
        labelX3("O", 455,371),
    };
};

// Sized to the longest row, HEROINE's seven further labels; morphineFamilyLabels adds this to the
// shared twelve to size each member's list.
constexpr std::size_t mostFurtherLabels = 7;

// One member of the family: its title and the labels drawn after the shared twelve, in drawing
// order.
struct MorphineFamilyRow {
    const char* title = "";
    UpTo<Label, mostFurtherLabels> furtherLabels;  // at magnification 3
};

// Row order is catalogue order and must match the indices of morphineFamilyLabels. At ×3 each cell
// is 24 pixels wide, so "OCH" from x 90 ends at 162 and CODEINE's subscript "3" follows at
// 167,390, ten pixels lower; HEROINE's "OCOCH" ends at 210, and its "3" is at 213.
constexpr MorphineFamilyRow morphineFamilyRows[] = {
    // title                                further labels ×3
    {"MORPHINE",                            {labelX3("H", 481,371), labelX3("OH", 90,380)}},
    {"CODEINE, O-METHYLMORPHINE",           {labelX3("H", 481,371), labelX3("OCH", 90,380), labelX3("3", 167,390)}},
    {"HEROINE, or 3,6-DIACETYLMORPHINE",    {labelX3("C", 481,371), labelX3("O", 506,371), labelX3("C", 531,371),
                                             labelX3("H", 557,371), labelX3("OCOCH", 90,380),
                                             labelX3("3", 213,390), labelX3("3", 582,383)}},
};

// ---- Individual drawings.

// The title ends in character 0xE1 of the PC character set, drawn as ß and
// standing for a Greek beta.
struct Estradiol : IndividualDrawing {
    static constexpr const char* title = "ESTRADIOL-17\xE1";
    // The second anchor lies 120 pixels right of the first, the third 60 right and 105 up from the
    // second, and the fourth 120 right of the third.
    static constexpr std::array rings{
        hexagon(2, 150,335, withCircle),
        hexagon(2, 270,335),
        hexagon(2, 330,230),
        invertedPentagon(2, 450,230),
    };
    // The first line starts at the first ring's anchor, 150,335, and runs down-left toward "HO";
    // the two verticals rise from y 159 to 85 toward "CH" and "OH".
    static constexpr std::array lines{
        line(150,335, 100,385),
        line(450,159, 450,85),
        line(570,159, 570,85),
    };
    // All at magnification 2, with 16-pixel cells: "CH" at x 432 ends at 464, so its subscript "3"
    // sits at 468, ten pixels lower.
    static constexpr std::array labels{
        label("HO", 65,390),
        label("CH", 432,62),
        label("3",  468,72),
        label("OH", 560,62),
    };
};

struct Coniine : IndividualDrawing {
    static constexpr const char* title = "CONIINE, 2-PROPYLPIPERIDINE";
    // One size-3 hexagon without a circle; the lines below carry the side chain away from it.
    static constexpr std::array rings{
        hexagon(3, 60,207),
    };
    static constexpr std::array lines{
        line(145,311, 145,271),
        line(232,207, 267,227),
        line(265,226, 300,246),
        line(380,249, 420,249),
        line(497,251, 537,251),
    };
    // Each chain group is a "C", an "H" and a subscript drawn as separate labels about 25 pixels
    // apart, with the subscript lower; for example, "C" 307, "H" 332 and "2" at 356,252.
    static constexpr std::array labels{
        labelX3("N", 135,243),
        labelX3("H", 135,319),
        labelX3("C", 307,241),
        labelX3("H", 332,241),
        labelX3("2", 356,252),
        labelX3("C", 426,240),
        labelX3("H", 450,240),
        labelX3("2", 474,250),
        labelX3("C", 542,240),
        labelX3("H", 570,240),
        labelX3("3", 595,252),
    };
};

struct Nicotine : IndividualDrawing {
    static constexpr const char* title = "NICOTINE, 1-METHYL-2-PYRIDYLPYROLIDINE";
    // An aromatic size-3 hexagon and a plain size-3 inverted pentagon.
    static constexpr std::array rings{
        hexagon(3, 100,347, withCircle),
        invertedPentagon(3, 343,207),
    };
    // The first two lines meet end to start, at 307,227 and 308,226, to make one bond between the
    // rings.
    static constexpr std::array lines{
        line(272,247, 307,227),
        line(308,226, 343,206),
        line(425,314, 425,274),
    };
    // "CH" at x 416 is 48 pixels wide at ×3, so its subscript "3" follows at 467, twelve pixels
    // lower.
    static constexpr std::array labels{
        labelX3("N",  174,383),
        labelX3("N",  416,244),
        labelX3("CH", 416,320),
        labelX3("3",  467,332),
    };
};

// Drawn from lines and labels alone, without a ring outline.
struct Caffeine : IndividualDrawing {
    static constexpr const char* title = "CAFFEINE, or 1,3,7-TRIMETHYLXANTHINE";
    // Doubled strokes are pairs of parallel lines a few pixels apart, such as the horizontals at y
    // 201 and 212 toward the "O" at 123,196.
    static constexpr std::array lines{
        line(150,130, 190,130),
        line(210,189, 210,149),
        line(151,201, 191,201),
        line(151,212, 191,212),
        line(210,266, 210,226),
        line(151,283, 191,283),
        line(229,131, 269,131),
        line(308,123, 348,123),
        line(308,136, 348,136),
        line(288,188, 288,148),
        line(282,266, 282,226),
        line(293,266, 293,226),
        line(228,283, 268,283),
        line(305,207, 345,207),
        line(305,283, 345,283),
        line(384,205, 424,205),
        line(377,288, 412,268),
        line(376,283, 411,263),
        line(375,220, 410,240),
    };
    // Groups are assembled letter by letter out of reading order: "C" 82, "H" 107 and "3" 131 read
    // left to right, although the "H" and "3" are listed before the "C".
    static constexpr std::array labels{
        labelX3("N",  200,120),
        labelX3("H",  107,121),
        labelX3("3",  131,135),
        labelX3("C",   82,121),
        labelX3("C",  201,197),
        labelX3("O",  123,196),
        labelX3("N",  200,274),
        labelX3("H",  109,272),
        labelX3("C",   84,272),
        labelX3("3",  134,286),
        labelX3("C",  278,120),
        labelX3("O",  358,119),
        labelX3("C",  278,196),
        labelX3("C",  278,274),
        labelX3("N",  353,274),
        labelX3("N",  354,195),
        labelX3("C",  436,193),
        labelX3("H",  462,193),
        labelX3("3",  486,205),
        labelX3("CH", 416,241),
    };
};

struct Papaverine : IndividualDrawing {
    static constexpr const char* title = "PAPAVERINE";
    // Three aromatic size-1 hexagons: the first two lie 70 pixels apart on one row, and the third
    // lies 71 right of the second and 122 lower.
    static constexpr std::array rings{
        hexagon(1, 180,180, withCircle),
        hexagon(1, 250,180, withCircle),
        hexagon(1, 321,302, withCircle),
    };
    static constexpr std::array lines{
        line(284,241, 284,201),
        line(284,242, 319,262),
        line(144,119, 179,139),
        line(145,201, 180,181),
        line(391,261, 426,241),
        line(392,303, 427,323),
    };
    // All at magnification 2. The four O, C, H, 3 groups are listed by letter rather than by
    // group, so the right ones read "O" 431, "C" 448, "H" 465, "3" 481 and the left ones "C" 81,
    // "H" 98, "3" 114, "O" 128.
    static constexpr std::array labels{
        label("N", 315,174),
        label("O", 431,230),
        label("O", 431,320),
        label("O", 128,198),
        label("O", 128,109),
        label("C", 448,230),
        label("C", 448,320),
        label("H", 465,230),
        label("H", 465,320),
        label("3", 481,236),
        label("3", 481,326),
        label("3", 114,205),
        label("3", 114,116),
        label("H",  98,199),
        label("H",  98,110),
        label("C",  81,199),
        label("C",  81,110),
    };
};

struct Quinin : IndividualDrawing {
    static constexpr const char* title = "QUININ";
    // Two aromatic size-1 hexagons 69 pixels apart, then one plain size-3 hexagon.
    static constexpr std::array rings{
        hexagon(1,  94,380, withCircle),
        hexagon(1, 163,380, withCircle),
        hexagon(3, 303,267),
    };
    // The collinear lines at x 387, from y 123 to 163 and from 136 to 176, overlap into one longer
    // stroke, while the pair at y 161 and 172 from x 541 forms a doubled stroke toward "CH" at
    // 585.
    static constexpr std::array lines{
        line( 58,320,  93,340),
        line(198,319, 198,279),
        line(264,266, 304,266),
        line(386,299, 386,259),
        line(386,239, 386,199),
        line(387,163, 387,123),
        line(387,176, 387,136),
        line(473,167, 513,167),
        line(541,161, 581,161),
        line(541,172, 581,172),
        line(526,220, 526,180),
    };
    // The "O" at 54,302 is listed last but reads after "C" 7, "H" 24 and subscript "3" 41 in the
    // left-hand group.
    static constexpr std::array labels{
        label("N",  191,395),
        label("3",   41,310),
        label("H",   24,302),
        label("C",    7,302),
        label("C",  192,259),
        label("H",  209,259),
        label("O",  227,259),
        label("H",  245,259),
        label("N",  380,305),
        label("C",  380,242),
        label("C",  379,180),
        label("CH", 585,161),
        label("2",  618,170),
        label("C",  520,160),
        label("H",  520,229),
        label("H",  397,180),
        label("H",  398,242),
        label("2",  414,187),
        label("2",  415,250),
        label("O",   54,302),
    };
};

struct Cocaine : IndividualDrawing {
    static constexpr const char* title = "COCAINE, BENZOYLMETHYLECGONINE";
    // The only ring is one aromatic size-1 flat hexagon; the rest of the structure is drawn from
    // lines.
    static constexpr std::array rings{
        flatHexagon(1, 527,247, withCircle),
    };
    static constexpr std::array lines{
        line(167,172, 207,172),
        line(270,172, 310,172),
        line(374,173, 414,173),
        line(324,227, 324,187),
        line(361,247, 381,247),
        line(415,246, 455,246),
        line(488,246, 528,246),
        line(468,304, 468,264),
        line(479,303, 479,263),
        line(324,303, 324,263),
        line(217,229, 217,189),
        line(225,248, 245,248),
        line(216,306, 216,266),
        line(261,322, 301,322),
        line(155,323, 195,323),
        line(107,228, 107,188),
        line(107,269, 107,229),
        line(107,300, 107,260),
    };
    // The five subscripts come first at magnification 2, then all atoms at ×3, so drawFormula
    // switches the size up only once and back once for the title.
    static constexpr std::array labels{
        label("2", 150,174),
        label("3", 548,174),
        label("2", 363,325),
        label("3", 294,249),
        label("2", 143,327),
        labelX3("C", 100,160),
        labelX3("H", 125,160),
        labelX3("C", 215,161),
        labelX3("H", 241,161),
        labelX3("C", 319,161),
        labelX3("H", 344,161),
        labelX3("C", 423,162),
        labelX3("O", 449,162),
        labelX3("O", 474,162),
        labelX3("C", 499,162),
        labelX3("H", 524,162),
        labelX3("C", 315,236),
        labelX3("O", 388,236),
        labelX3("C", 462,236),
        labelX3("O", 464,314),
        labelX3("C", 316,312),
        labelX3("H", 340,312),
        labelX3("N", 201,236),
        labelX3("C", 248,236),
        labelX3("H", 271,236),
        labelX3("C", 205,313),
        labelX3("H", 229,313),
        labelX3("C",  98,313),
        labelX3("H", 120,313),
        labelX3("H", 338,236),
    };
};

// "CH OOC" leaves the cell after its "CH" empty for the subscript "3" drawn
// there on its own.
struct Reserpine : IndividualDrawing {
    static constexpr const char* title = "RESERPINE";
    // Five plain size-1 rings, with anchors 70 pixels apart along the top row and then stepping 35
    // right and 60 down, plus one aromatic flat hexagon at 459,260.
    static constexpr std::array rings{
        hexagon(1, 8,120),
        invertedPentagon(1, 78,120),
        hexagon(1, 148,120),
        hexagon(1, 183,180),
        hexagon(1, 218,240),
        flatHexagon(1, 459,260, withCircle),
    };
    static constexpr std::array lines{
        line(253,260, 253,300),
        line(288,240, 323,260),
        line(348,260, 383,260),
        line(429,260, 459,260),
        line(539,260, 569,260),
        line(  8,120,   8,164),
        line( 13,117,  43,135),
        line( 15,82,   43,65),
        line( 83,118,  83,85),
        line(143,118, 143,85),
        line(218,240, 183,260),
        line(519,225, 539,190),
        line(519,295, 539,330),
    };
    // With 16-pixel cells, "CH OOC" from x 87 places its third cell at 119, where the separate "3"
    // is drawn ten pixels lower at 265.
    static constexpr std::array labels{
        label("OCH",    248,310),
        label("3",      297,320),
        label("O",      328,255),
        label("CO",     393,255),
        label("OCH",    575,255),
        label("3",      624,265),
        label("OCH",      3,170),
        label("3",       52,180),
        label("NH",      96,130),
        label("N",      216,115),
        label("CH OOC",  87,255),
        label("3",      119,265),
        label("OCH",    544,180),
        label("3",      593,190),
        label("OCH",    544,330),
        label("3",      593,340),
    };
};

struct Strychnine : IndividualDrawing {
    static constexpr const char* title = "STRYCHNINE";
    // An aromatic size-1 hexagon followed by an inverted pentagon and two plain hexagons, all of
    // size 1.
    static constexpr std::array rings{
        hexagon(1, 160,260, withCircle),
        invertedPentagon(1, 230,260),
        hexagon(1, 265,320),
        hexagon(1, 300,260),
    };
    // The verticals at x 438 from y 260 up to 138 are three 40-pixel segments laid end to end;
    // pairs such as 223,343 and 226,348 draw a doubled stroke toward the "O" at 206,346.
    static constexpr std::array lines{
        line(223,343, 258,323),
        line(226,348, 261,328),
        line(337,320, 372,346),
        line(371,260, 411,260),
        line(396,346, 436,346),
        line(397,260, 437,260),
        line(436,346, 471,326),
        line(439,261, 474,281),
        line(467,328, 507,300),
        line(472,280, 507,300),
        line(265,199, 300,219),
        line(259,176, 259,136),
        line(336,200, 336,160),
        line(298,125, 328,125),
        line(336,180, 336,140),
        line(438,260, 438,220),
        line(438,219, 438,179),
        line(438,178, 438,138),
        line(351,125, 391,125),
        line(382,125, 422,125),
    };
    // All at magnification 2, with each "C", "H" and subscript drawn as its own label about 17
    // pixels apart.
    static constexpr std::array labels{
        label("N", 259,274),
        label("O", 206,346),
        label("O", 377,340),
        label("C", 252,181),
        label("H", 269,181),
        label("2", 285,188),
        label("C", 253,118),
        label("H", 270,118),
        label("2", 286,124),
        label("N", 331,118),
        label("C", 430,118),
        label("H", 447,118),
        label("2", 464,123),
    };
};

// clang-format on

// Each member's labels: the family's shared twelve, then the member's own.
constexpr auto morphineFamilyLabels = [] {
    // Each list has room for the shared twelve plus mostFurtherLabels, 19 labels. It is built in a
    // constexpr lambda, so the finished lists are static storage that the members' label spans can
    // point into.
    std::array<UpTo<Label, MorphineFamily::labels.size() + mostFurtherLabels>, std::size(morphineFamilyRows)>
        labelLists{};
    for (std::size_t i = 0; i < labelLists.size(); ++i) {
        labelLists[i].append(MorphineFamily::labels);
        // Shared labels go first so the "O" at 455,371 is drawn before the letters that continue
        // it; every label stays at ×3, so the size changes only once.
        labelLists[i].append(morphineFamilyRows[i].furtherLabels.steps());
    }
    return labelLists;
}();

// This order is the catalogue's order after the three morphine family members.
constexpr std::array individualDrawings{
    drawingOf<Estradiol>(), drawingOf<Coniine>(),    drawingOf<Nicotine>(),
    drawingOf<Caffeine>(),  drawingOf<Papaverine>(), drawingOf<Quinin>(),
    drawingOf<Cocaine>(),   drawingOf<Reserpine>(),  drawingOf<Strychnine>(),
};

// Three morphine rows plus nine individual drawings make the twelve that naturalProductDrawings
// returns.
constexpr std::size_t naturalProductCount = std::size(morphineFamilyRows) + individualDrawings.size();

// Morphine members come first, each with the default title position, spans over the family's
// shared rings and lines, and its own composed label list; the individual drawings are copied in
// after them.
constexpr std::array<FormulaDrawing, naturalProductCount> naturalProducts = [] {
    std::array<FormulaDrawing, naturalProductCount> drawings{};
    std::size_t next = 0;
    for (std::size_t i = 0; i < std::size(morphineFamilyRows); ++i) {
        drawings[next++] = {morphineFamilyRows[i].title, defaultTitlePosition, MorphineFamily::rings,
                            MorphineFamily::lines, morphineFamilyLabels[i].steps()};
    }
    for (const FormulaDrawing& drawing : individualDrawings) drawings[next++] = drawing;
    return drawings;
}();

}  // namespace

// The span covers the whole constexpr array, whose storage lasts for the program's run, so callers
// such as drawingTitled can return pointers into it.
std::span<const FormulaDrawing> naturalProductDrawings() { return naturalProducts; }

}  // namespace formula
