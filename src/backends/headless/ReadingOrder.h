#pragma once
// The order a player reads a screen in: rows from the top down, each row from left to right. A
// piece joins a row when its middle lies within the height of the row's first piece, so a grid of
// buttons reads row by row even when its pieces differ a little in height. The keyboard's focus,
// its number keys and the numbered lines of the terminal all follow this one order.
#include <algorithm>
#include <vector>

#include "engine/ui/Rect.h"

namespace Engine {

// Sorts the items and returns where each row starts.
template <class Item, class RectOf>
std::vector<std::size_t> SortInReadingOrder(std::vector<Item>& items, RectOf rectOf) {
    std::vector<std::size_t> rows;
    std::stable_sort(items.begin(), items.end(),
                     [&](const Item& a, const Item& b) { return rectOf(a).y < rectOf(b).y; });
    for (std::size_t start = 0; start < items.size();) {
        rows.push_back(start);
        const Rect first = rectOf(items[start]);
        std::size_t end = start + 1;
        while (end < items.size()) {
            const Rect r = rectOf(items[end]);
            if (r.y + r.height / 2 >= first.Bottom()) {
                break;
            }
            ++end;
        }
        std::stable_sort(items.begin() + static_cast<std::ptrdiff_t>(start),
                         items.begin() + static_cast<std::ptrdiff_t>(end),
                         [&](const Item& a, const Item& b) { return rectOf(a).x < rectOf(b).x; });
        start = end;
    }
    return rows;
}

}  // namespace Engine
