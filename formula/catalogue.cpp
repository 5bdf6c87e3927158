/*
 * Finds a drawing by exact title, searching the open-chain, ring-system and natural-product
 * catalogues in that order; the first match wins.
 */
#include "formula/catalogue.h"

namespace formula {

const FormulaDrawing* drawingTitled(std::string_view title) {
    for (const auto catalogue : {openChainDrawings(), ringSystemDrawings(), naturalProductDrawings()}) {
        for (const FormulaDrawing& drawing : catalogue) {
            if (drawing.title == title) return &drawing;
        }
    }
    return nullptr;
}

}  // namespace formula
