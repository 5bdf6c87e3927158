// The 67 open-chain drawings as one table: the seven families, then the
// fifteen individual drawings, in the catalogue's order. All of it is
// composed at compile time; nothing is built at run time.

#include <array>
#include <cstddef>

#include "formula/catalogue.h"
#include "formula/open_chain_families.h"
#include "formula/open_chain_individual.h"

namespace formula {

namespace {

template <std::size_t... counts>
constexpr std::array<FormulaDrawing, (counts + ...)> joined(const std::array<FormulaDrawing, counts>&... groups) {
    std::array<FormulaDrawing, (counts + ...)> all{};
    std::size_t next = 0;
    const auto append = [&all, &next](const auto& group) {
        for (const FormulaDrawing& drawing : group) all[next++] = drawing;
    };
    (append(groups), ...);
    return all;
}

constexpr auto openChain = joined(open_chain::methaneDrawings,             // 22
                                  open_chain::ethaneDrawings,              // 17
                                  open_chain::propaneDrawings,             //  3
                                  open_chain::butaneDrawings,              //  3
                                  open_chain::twoGroupDrawings,            //  3
                                  open_chain::carbonylDichlorideDrawings,  //  2
                                  open_chain::ureaDrawings,                //  2
                                  open_chain::individualDrawings);         // 15
static_assert(openChain.size() == 67);

}  // namespace

std::span<const FormulaDrawing> openChainDrawings() { return openChain; }

}  // namespace formula
