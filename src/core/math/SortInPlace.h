// SPDX-License-Identifier: MIT
#pragma once

#include <iterator>
#include <utility>

namespace Engine {

/// Sorts [first, last) stably without the buffer std::stable_sort allocates: an insertion sort, for the short lists
/// a frame sorts (cameras, canvases), which arrive nearly in order.
template <class It, class Less>
void StableSortInPlace(It first, It last, Less less) {
    if (first == last) return;
    for (It i = std::next(first); i != last; ++i)
        for (It k = i; k != first && less(*k, *std::prev(k)); --k) std::iter_swap(k, std::prev(k));
}

} // namespace Engine
