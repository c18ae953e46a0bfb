#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace storm {

// Delta debugging: drops ever smaller chunks of a failing sequence while it
// still fails, until removing any single item makes it pass.
template <typename T, typename Fails>
std::vector<T> Shrink(std::vector<T> items, Fails fails) {
    std::size_t chunks = 2;
    while (items.size() >= 2) {
        const std::size_t chunk = (items.size() + chunks - 1) / chunks;
        bool dropped = false;
        for (std::size_t start = 0; start < items.size(); start += chunk) {
            std::vector<T> rest(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(start));
            const std::size_t end = std::min(items.size(), start + chunk);
            rest.insert(rest.end(), items.begin() + static_cast<std::ptrdiff_t>(end), items.end());
            if (fails(rest)) {
                items = std::move(rest);
                chunks = std::max<std::size_t>(chunks - 1, 2);
                dropped = true;
                break;
            }
        }
        if (dropped) {
            continue;
        }
        if (chunk == 1) {
            break;
        }
        chunks = std::min(chunks * 2, items.size());
    }
    if (items.size() == 1 && fails(std::vector<T>{})) {
        items.clear();
    }
    return items;
}

}  // namespace storm
