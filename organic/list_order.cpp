#include "organic/list_order.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "language/collation.h"
#include "language/language.h"
#include "organic/list_state.h"
#include "organic/substance_names.h"

namespace organic {

namespace {

// How a record sorts: a name before an empty record, then by the key.
struct SortingKey {
    bool empty = true;
    std::string key;
};

}  // namespace

void orderList() {
    ListState& list = listState();
    list.shownOrder = fileOrder();
    if (!namesTranslated()) return;
    std::vector<SortingKey> keys(substanceCount);
    for (SortingKey& key : keys) {
        readNextRecord();
        const std::string name = sortingName(list.recordText.data());
        key = {name.empty(), language::sortKey(name, language::chosenLanguage())};
    }
    // Stable: names the language sorts alike keep the file's order.
    std::stable_sort(list.shownOrder.begin(), list.shownOrder.end(), [&keys](std::uint32_t a, std::uint32_t b) {
        return std::tie(keys[a].empty, keys[a].key) < std::tie(keys[b].empty, keys[b].key);
    });
}

}  // namespace organic
