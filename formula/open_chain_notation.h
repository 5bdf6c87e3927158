#pragma once
// How the open-chain families are composed: a family's template plus one row
// per member, the row naming only what the member varies. The lines and
// labels themselves are written in the shared catalogue notation:
// line(200,240, 302,240), label("C", 313,232), labelX3("C", 160,200).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "formula/catalogue_notation.h"
#include "formula/formula_drawing.h"

namespace formula::open_chain {

using catalogue_notation::label;
using catalogue_notation::labelX3;
using catalogue_notation::line;

// A substituent's text, with the x it is drawn at where that departs from its
// family's rule; byFamilyRule leaves the x to the rule.
inline constexpr std::int16_t byFamilyRule = -1;
struct Substituent {
    const char* text = "";
    std::int16_t x = byFamilyRule;
};

// Called only for a label width that no family rule covers; not being
// constexpr, it stops the compilation of the table that asks for it.
inline void noWidthRuleForThisLabel() {}

// The x of a substituent by its family's rule: one x for a one-letter text,
// another for a two-letter one, unless the table gives the x itself.
constexpr std::int16_t ruleX(Substituent substituent, std::int16_t oneLetterX, std::int16_t twoLetterX) {
    if (substituent.x != byFamilyRule) return substituent.x;
    const std::size_t width = std::string_view(substituent.text).size();
    if (width == 1) return oneLetterX;
    if (width == 2) return twoLetterX;
    noWidthRuleForThisLabel();
    return oneLetterX;
}

// The x of a substituent that its family draws at one x whatever its width,
// unless the table gives the x itself.
constexpr std::int16_t fixedX(Substituent substituent, std::int16_t x) {
    return substituent.x != byFamilyRule ? substituent.x : x;
}

// A family's members composed at compile time: one row of the family's table
// in, one label list out.
template <typename Member, std::size_t memberCount, std::size_t labelCount>
constexpr std::array<std::array<Label, labelCount>, memberCount> composeLabels(
    const Member (&members)[memberCount], std::array<Label, labelCount> (*compose)(const Member&)) {
    std::array<std::array<Label, labelCount>, memberCount> labelLists{};
    for (std::size_t i = 0; i < memberCount; ++i) labelLists[i] = compose(members[i]);
    return labelLists;
}

// A member drawn on its family's template with one label exchanged for another
// at the same magnification. The template's label is found by its text and
// position; a change without a text leaves the template as it is.
struct LabelChange {
    const char* text = "";
    Point at;
    const char* newText = "";
    Point newAt;
};

// Called only when a change names a label that the template does not have;
// not being constexpr, it stops the compilation of the table that asks for it.
inline void noSuchLabelInTemplate() {}

template <std::size_t labelCount>
constexpr std::array<Label, labelCount> withChange(const Label (&templateLabels)[labelCount], LabelChange change) {
    std::array<Label, labelCount> labels{};
    for (std::size_t i = 0; i < labelCount; ++i) labels[i] = templateLabels[i];
    if (std::string_view(change.text).empty()) return labels;
    for (Label& candidate : labels) {
        if (std::string_view(candidate.text) == change.text && candidate.at == change.at) {
            candidate.text = change.newText;
            candidate.at = change.newAt;
            return labels;
        }
    }
    noSuchLabelInTemplate();
    return labels;
}

// The drawings of a family: each member's title over the family's lines and
// the member's own label list.
template <typename Member, std::size_t memberCount, std::size_t labelCount>
constexpr std::array<FormulaDrawing, memberCount> familyDrawings(
    const Member (&members)[memberCount], std::span<const Line> lines,
    const std::array<std::array<Label, labelCount>, memberCount>& labelLists) {
    std::array<FormulaDrawing, memberCount> drawings{};
    for (std::size_t i = 0; i < memberCount; ++i) {
        drawings[i] = {members[i].title, defaultTitlePosition, {}, lines, labelLists[i]};
    }
    return drawings;
}

}  // namespace formula::open_chain
