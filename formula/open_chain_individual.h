/*
 * Defines compile-time tables of line segments and text labels for fifteen formula drawings, and
 * gathers them with their titles into individualDrawings. Each bond is one or more straight
 * segments between screen points, mostly 40 pixels along an axis or 35 by 20 on a slant. A double
 * or triple bond is drawn as two or three parallel segments a few pixels apart. Labels put atom
 * letters, and once a lowered digit, at the bond ends. Every table is inline constexpr, so nothing
 * is built at run time and every including file refers to the same objects.
 */
#pragma once
// The fifteen open-chain drawings that belong to no family, each as its own
// table in the catalogue's order: rings (none here), lines, labels at
// magnification 2, labels at magnification 3. Coordinates are screen pixels
// of the formula screen.

#include <array>

#include "formula/formula_drawing.h"
#include "formula/open_chain_notation.h"

namespace formula::open_chain {

// clang-format off

// "METHYLAMINE"
inline constexpr Line methylamineLines[] = {
    line(265,263, 265,223),
    line(265,190, 265,150),
    line(211,207, 251,207),
    line(282,207, 322,207),
    line(350,195, 385,175),
    line(350,221, 385,241),
};
// Plain label, not the labelX3 used further down. The carbon at 260,200 sits where its four bonds
// meet: x 265 runs up and down, and y 207 runs left and right. The nitrogen at 331,200 takes the
// right bond's end at 322 and has two slanted bonds to the hydrogens at 392,160 and 392,242.
inline constexpr Label methylamineLabels[] = {
    label("C", 260,200),
    label("N", 331,200),
    label("H", 191,200),
    label("H", 259,128),
    label("H", 392,160),
    label("H", 392,242),
    label("H", 258,268),
};

// "ETHYLAMINE"
inline constexpr Line ethylamineLines[] = {
    line(243,226, 283,226),
    line(170,226, 210,226),
    line(227,212, 227,172),
    line(227,281, 227,241),
    line(298,282, 298,242),
    line(298,212, 298,172),
    line(314,226, 354,226),
    line(382,215, 417,195),
    line(382,238, 417,258),
};
// Two carbons at x 220 and 292 are joined by the segment 243–283 on y 226. Each carries a hydrogen
// above and below; the left carbon has a third at 149, and the right one has the nitrogen at 363
// with two slanted bonds as in methylamine.
inline constexpr Label ethylamineLabels[] = {
    label("C", 220,220),
    label("C", 292,220),
    label("H", 221,288),
    label("H", 221,153),
    label("H", 149,218),
    label("H", 292,151),
    label("H", 292,289),
    label("N", 363,220),
    label("H", 424,258),
    label("H", 424,183),
};

// "PROPANONE, DIMETHYL KETONE, ACETONE"
inline constexpr Line propanoneLines[] = {
    line(230,240, 270,240),
    line(212,218, 212,178),
    line(372,218, 372,178),
    line(372,298, 372,258),
    line(211,298, 211,258),
    line(287,219, 287,179),
    line(296,219, 296,179),
    line(310,240, 350,240),
    line(388,240, 428,240),
    line(151,240, 191,240),
};
// The oxygen at 281,149 stands above the middle carbon on a double bond drawn as the vertical
// segments at x 287 and 296, 9 pixels apart. The outer carbons each carry three hydrogens: above,
// below and outward.
inline constexpr Label propanoneLabels[] = {
    labelX3("C", 281,229),
    labelX3("C", 361,229),
    labelX3("C", 201,229),
    labelX3("H", 434,229),
    labelX3("H", 124,229),
    labelX3("H", 201,308),
    labelX3("H", 363,308),
    labelX3("H", 363,148),
    labelX3("H", 203,148),
    labelX3("O", 281,149),
};

// "ETHENE, ETHYLENE"
inline constexpr Line etheneLines[] = {
    line(260,220, 300,220),
    line(301,220, 341,220),
    line(301,230, 341,230),
    line(260,230, 300,230),
    line(235,207, 235,167),
    line(235,166, 235,126),
    line(235,286, 235,246),
    line(235,327, 235,287),
    line(369,287, 369,247),
    line(369,328, 369,288),
    line(368,207, 368,167),
    line(368,166, 368,126),
};
// The double bond is two rows, y 220 and 230, each split into two 40-pixel segments (260–300 and
// 301–341). The hydrogen bonds are also two segments each, reaching 80 pixels, e.g. from 207 up to
// 126 above the left carbon.
inline constexpr Label etheneLabels[] = {
    labelX3("C", 224,216),
    labelX3("C", 357,216),
    labelX3("H", 225,334),
    labelX3("H", 360,334),
    labelX3("H", 358,100),
    labelX3("H", 225,100),
};

// "ETHYNE, ACETYLENE"
inline constexpr Line ethyneLines[] = {
    line(169,230, 209,230),
    line(150,230, 190,230),
    line(251,241, 291,241),
    line(251,233, 291,233),
    line(251,224, 291,224),
    line(269,224, 309,224),
    line(269,233, 309,233),
    line(269,241, 309,241),
    line(350,231, 390,231),
    line(369,231, 409,231),
};
// The triple bond is the rows y 224, 233 and 241, each two overlapping segments (251–291 and
// 269–309) that cover 251–309. The end bonds overlap the same way, as 150–190 with 169–209.
inline constexpr Label ethyneLabels[] = {
    labelX3("C", 220,220),
    labelX3("C", 320,220),
    labelX3("H", 120,220),
    labelX3("H", 420,220),
};

// "PROPADIENE, ALLENE"
inline constexpr Line propadieneLines[] = {
    line(209,207, 249,207),
    line(209,216, 249,216),
    line(292,216, 332,216),
    line(292,206, 332,206),
    line(189,271, 189,231),
    line(189,190, 189,150),
    line(352,190, 352,150),
    line(352,271, 352,231),
};
// Both carbon–carbon bonds are double, as pairs of segments about 9 pixels apart. Only the end
// carbons, at 180 and 343, take hydrogens, on vertical segments at x 189 and 352.
inline constexpr Label propadieneLabels[] = {
    labelX3("C", 180,200),
    labelX3("C", 260,200),
    labelX3("C", 343,200),
    labelX3("H", 180,280),
    labelX3("H", 342,280),
    labelX3("H", 342,120),
    labelX3("H", 179,120),
};

// "HYDROCYANIC ACID"
inline constexpr Line hydrocyanicAcidLines[] = {
    line(215,231, 255,231),
    line(295,230, 335,230),
    line(295,240, 335,240),
    line(295,220, 335,220),
};
// One segment on y 231 joins hydrogen to carbon, and three on y 220, 230 and 240 make the triple
// bond to nitrogen.
inline constexpr Label hydrocyanicAcidLabels[] = {
    labelX3("H", 180,220),
    labelX3("C", 264,220),
    labelX3("N", 350,220),
};

// "HYDRAZINE"
inline constexpr Line hydrazineLines[] = {
    line(274,231, 314,231),
    line(196,266, 231,246),
    line(358,211, 393,191),
    line(196,190, 231,210),
    line(361,246, 396,266),
};
// The nitrogens share the segment 274–314 on y 231, and each has two hydrogens on 35-by-20 slanted
// segments.
inline constexpr Label hydrazineLabels[] = {
    labelX3("N", 240,220),
    labelX3("N", 329,220),
    labelX3("H", 165,273),
    labelX3("H", 168,162),
    labelX3("H", 406,269),
    labelX3("H", 405,164),
};

// "OXIRANE,ETHYLENE OXIDE,1.2-EPOXYETHANE"
inline constexpr Line oxiraneLines[] = {
    line(240,200, 275,180),
    line(203,221, 238,201),
    line(167,242, 202,222),
    line(303,181, 338,201),
    line(339,202, 374,222),
    line(375,222, 410,242),
    line(220,260, 260,260),
    line(261,260, 301,260),
    line(302,260, 342,260),
    line(343,260, 383,260),
    line(383,260, 398,260),
};
// Each CH2 is three separate labels about 25 pixels apart, with the digit 14 pixels below the
// letters (265 against 251). The ring is all lines: each sloping side is three 35-by-20 segments
// climbing to the oxygen at 280,160, and the base is five segments from 220 to 398, the last only
// 15 pixels long.
inline constexpr Label oxiraneLabels[] = {
    labelX3("O", 280,160),
    labelX3("C", 156,251),
    labelX3("C", 404,251),
    labelX3("H", 181,251),
    labelX3("H", 431,251),
    labelX3("2", 206,265),
    labelX3("2", 458,265),
};

// "CYCLOBUTANE"
inline constexpr Line cyclobutaneLines[] = {
    line(220,200, 220,160),
    line(220,241, 220,201),
    line(220,282, 220,242),
    line(220,283, 260,283),
    line(261,283, 301,283),
    line(302,283, 342,283),
    line(343,283, 343,243),
    line(343,242, 343,202),
    line(343,201, 343,161),
    line(220,160, 260,160),
    line(261,160, 301,160),
    line(302,160, 342,160),
};

// The straight-chain alkanes from five carbons on: a horizontal chain
// H-C-...-C-H with one H above and one below each carbon, each bond a single
// 40-pixel line. The positions drift by a pixel or two along the chain, as
// they were drawn, so each drawing is given in full.

// "PENTANE"
inline constexpr Line pentaneLines[] = {
    line( 92,210, 132,210),
    line(174,210, 214,210),
    line(254,209, 294,209),
    line(333,208, 373,208),
    line(413,208, 453,208),
    line(491,207, 531,207),
    line(152,190, 152,150),
    line(152,266, 152,226),
    line(232,266, 232,226),
    line(232,189, 232,149),
    line(313,267, 313,227),
    line(312,189, 312,149),
    line(391,267, 391,227),
    line(391,189, 391,149),
    line(471,266, 471,226),
    line(472,189, 472,149),
};
// Seventeen labels: five carbons near y 199, a hydrogen at each chain end, and one hydrogen above
// (near y 120) and one below (near 273) each carbon. The sixteen lines are six horizontal bonds
// and ten vertical ones.
inline constexpr Label pentaneLabels[] = {
    label("H",  60,200),
    label("C", 142,199),
    label("C", 223,199),
    label("C", 303,198),
    label("C", 382,198),
    label("C", 462,198),
    label("H", 539,197),
    label("H", 142,274),
    label("H", 222,274),
    label("H", 304,273),
    label("H", 382,272),
    label("H", 462,273),
    label("H", 222,120),
    label("H", 142,120),
    label("H", 302,120),
    label("H", 381,119),
    label("H", 462,120),
};

// "HEXANE"
inline constexpr Line hexaneLines[] = {
    line(100,246, 140,246),
    line(167,246, 207,246),
    line(234,247, 274,247),
    line(301,246, 341,246),
    line(370,247, 410,247),
    line(438,248, 478,248),
    line(507,249, 547,249),
    line(154,231, 154,191),
    line(220,231, 220,191),
    line(287,232, 287,192),
    line(356,233, 356,193),
    line(424,234, 424,194),
    line(492,235, 492,195),
    line(153,298, 153,258),
    line(220,300, 220,260),
    line(288,300, 288,260),
    line(356,301, 356,261),
    line(425,300, 425,260),
    line(492,300, 492,260),
};
// Twenty labels: six carbons, two chain-end hydrogens, and six hydrogens each above and below. The
// bonds lie near y 246, lower than pentane's near 210.
inline constexpr Label hexaneLabels[] = {
    label("H",  80,240),
    label("C", 147,239),
    label("C", 214,239),
    label("C", 280,240),
    label("C", 350,240),
    label("C", 418,240),
    label("C", 486,241),
    label("H", 555,241),
    label("H", 147,174),
    label("H", 146,303),
    label("H", 213,304),
    label("H", 213,174),
    label("H", 282,305),
    label("H", 280,173),
    label("H", 349,306),
    label("H", 349,175),
    label("H", 419,304),
    label("H", 417,174),
    label("H", 486,305),
    label("H", 485,175),
};

// "HEPTANE"
inline constexpr Line heptaneLines[] = {
    line( 51,233,  91,233),
    line(128,234, 168,234),
    line(201,237, 241,237),
    line(270,240, 310,240),
    line(342,240, 382,240),
    line(410,240, 450,240),
    line(481,240, 521,240),
    line(550,240, 590,240),
    line(110,220, 110,180),
    line(185,220, 185,180),
    line(256,221, 256,181),
    line(326,222, 326,182),
    line(397,222, 397,182),
    line(466,223, 466,183),
    line(535,224, 535,184),
    line(109,289, 109,249),
    line(183,293, 183,253),
    line(256,292, 256,252),
    line(326,295, 326,255),
    line(398,295, 398,255),
    line(466,296, 466,256),
    line(537,297, 537,257),
};
// Among the alkanes, only this one uses labelX3. The chain runs from the hydrogen at x 23 to the
// one at 588, and its 22 lines span 51–590.
inline constexpr Label heptaneLabels[] = {
    labelX3("H",  23,221),
    labelX3("C",  99,223),
    labelX3("C", 175,225),
    labelX3("C", 246,227),
    labelX3("C", 317,229),
    labelX3("C", 388,229),
    labelX3("C", 456,229),
    labelX3("C", 526,230),
    labelX3("H", 588,230),
    labelX3("H", 588,231),  // the right-end "H" once more, one pixel lower
    labelX3("H", 100,158),
    labelX3("H",  99,291),
    labelX3("H", 172,296),
    labelX3("H", 246,298),
    labelX3("H", 317,300),
    labelX3("H", 388,300),
    labelX3("H", 457,300),
    labelX3("H", 528,300),
    labelX3("H", 174,156),
    labelX3("H", 246,157),
    labelX3("H", 316,157),
    labelX3("H", 387,157),
    labelX3("H", 456,158),
    labelX3("H", 525,160),
};

// "OCTANE"
inline constexpr Line octaneLines[] = {
    line( 50,243,  90,243),
    line(115,244, 155,244),
    line(176,245, 216,245),
    line(235,245, 275,245),
    line(293,245, 333,245),
    line(351,245, 391,245),
    line(410,246, 450,246),
    line(470,246, 510,246),
    line(530,248, 570,248),
    line(103,231, 103,191),
    line(166,232, 166,192),
    line(227,233, 227,193),
    line(284,232, 284,192),
    line(342,232, 342,192),
    line(401,234, 401,194),
    line(461,233, 461,193),
    line(519,236, 519,196),
    line(102,295, 102,255),
    line(165,296, 165,256),
    line(227,296, 227,256),
    line(284,297, 284,257),
    line(343,297, 343,257),
    line(402,297, 402,257),
    line(462,298, 462,258),
    line(520,299, 520,259),
};
// Twenty-six labels: eight carbons, two end hydrogens, and eight hydrogens above and eight below.
// Nonane repeats these positions 25 pixels further left, e.g. the left-end hydrogen is at 31,235
// here and at 6,235 there.
inline constexpr Label octaneLabels[] = {
    label("H",  31,235),
    label("C",  96,236),
    label("C", 159,237),
    label("C", 220,238),
    label("C", 278,238),
    label("C", 336,238),
    label("C", 395,239),
    label("C", 455,239),
    label("C", 513,240),
    label("H", 574,241),
    label("H",  97,171),
    label("H",  95,300),
    label("H", 159,300),
    label("H", 220,300),
    label("H", 278,300),
    label("H", 337,302),
    label("H", 396,301),
    label("H", 455,301),
    label("H", 514,303),
    label("H", 160,174),
    label("H", 221,175),
    label("H", 278,174),
    label("H", 336,176),
    label("H", 395,177),
    label("H", 455,175),
    label("H", 512,179),
};

// "NONANE"
inline constexpr Line nonaneLines[] = {
    line( 25,243,  65,243),
    line( 90,244, 130,244),
    line(151,245, 191,245),
    line(210,245, 250,245),
    line(268,245, 308,245),
    line(326,245, 366,245),
    line(385,246, 425,246),
    line(445,246, 485,246),
    line(505,248, 545,248),
    line(565,248, 605,248),
    line( 78,231,  78,191),
    line(141,232, 141,192),
    line(202,233, 202,193),
    line(259,232, 259,192),
    line(317,232, 317,192),
    line(376,234, 376,194),
    line(436,233, 436,193),
    line(494,236, 494,196),
    line(555,237, 555,197),
    line( 77,295,  77,255),
    line(140,296, 140,256),
    line(202,296, 202,256),
    line(259,297, 259,257),
    line(318,297, 318,257),
    line(377,297, 377,257),
    line(437,298, 437,258),
    line(495,299, 495,259),
    line(556,300, 556,260),
};
// Twenty-nine labels: nine carbons, two end hydrogens, and nine hydrogens above and nine below.
// The ninth carbon, at 549,241, extends octane's shifted layout, and the right-end hydrogen lands
// at 607.
inline constexpr Label nonaneLabels[] = {
    label("H",   6,235),
    label("C",  71,236),
    label("C", 134,237),
    label("C", 195,238),
    label("C", 253,238),
    label("C", 311,238),
    label("C", 370,239),
    label("C", 430,239),
    label("C", 488,240),
    label("C", 549,241),
    label("H", 607,241),
    label("H",  72,171),
    label("H",  70,300),
    label("H", 134,300),
    label("H", 195,300),
    label("H", 253,300),
    label("H", 312,302),
    label("H", 371,301),
    label("H", 430,301),
    label("H", 489,303),
    label("H", 550,303),
    label("H", 135,174),
    label("H", 196,175),
    label("H", 253,174),
    label("H", 311,176),
    label("H", 370,177),
    label("H", 430,175),
    label("H", 487,179),
    label("H", 548,179),
};

// Rows follow the catalogue's order. Each gives the title, the usual title position, an empty ring
// list and the two tables above. Cyclobutane's square is drawn only from its twelve lines (three
// per side, x 220–343, y 160–283) and gets an empty label list. The size 15 must match the rows: a
// sixteenth row does not compile, and a missing one leaves a default drawing at the end.
inline constexpr std::array<FormulaDrawing, 15> individualDrawings = {{
    {"METHYLAMINE",                             defaultTitlePosition, {}, methylamineLines,     methylamineLabels},
    {"ETHYLAMINE",                              defaultTitlePosition, {}, ethylamineLines,      ethylamineLabels},
    {"PROPANONE, DIMETHYL KETONE, ACETONE",     defaultTitlePosition, {}, propanoneLines,       propanoneLabels},
    {"ETHENE, ETHYLENE",                        defaultTitlePosition, {}, etheneLines,          etheneLabels},
    {"ETHYNE, ACETYLENE",                       defaultTitlePosition, {}, ethyneLines,          ethyneLabels},
    {"PROPADIENE, ALLENE",                      defaultTitlePosition, {}, propadieneLines,      propadieneLabels},
    {"HYDROCYANIC ACID",                        defaultTitlePosition, {}, hydrocyanicAcidLines, hydrocyanicAcidLabels},
    {"HYDRAZINE",                               defaultTitlePosition, {}, hydrazineLines,       hydrazineLabels},
    {"OXIRANE,ETHYLENE OXIDE,1.2-EPOXYETHANE",  defaultTitlePosition, {}, oxiraneLines,         oxiraneLabels},
    {"CYCLOBUTANE",                             defaultTitlePosition, {}, cyclobutaneLines,     {}},
    {"PENTANE",                                 defaultTitlePosition, {}, pentaneLines,         pentaneLabels},
    {"HEXANE",                                  defaultTitlePosition, {}, hexaneLines,          hexaneLabels},
    {"HEPTANE",                                 defaultTitlePosition, {}, heptaneLines,         heptaneLabels},
    {"OCTANE",                                  defaultTitlePosition, {}, octaneLines,          octaneLabels},
    {"NONANE",                                  defaultTitlePosition, {}, nonaneLines,          nonaneLabels},
}};

// clang-format on

}  // namespace formula::open_chain
