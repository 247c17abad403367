/*
 * Treats the bar as a plain vector of kinds, where InsertAndMatch places a tile beside its own
 * kind and clears a finished triple, and CheckGameOver tells when a full bar has no triple left to
 * clear.
 */
#include "tilematch/board/slot_bar.h"

#include <algorithm>

namespace tilematch {

int FindIndexAddItemTileSlot(const std::vector<int>& bar, int kind) {
    for (int i = static_cast<int>(bar.size()) - 1; i >= 0; --i) {
        if (bar[static_cast<std::size_t>(i)] == kind) {
            return i + 1;
        }
    }
    return static_cast<int>(bar.size());
}

std::vector<int> FindMatch3_ItemTile_Slots(const std::vector<int>& bar, int kind) {
    std::vector<int> found;
    for (std::size_t i = 0; i < bar.size() && found.size() < 3; ++i) {
        if (bar[i] == kind) {
            found.push_back(static_cast<int>(i));
        }
    }
    return found;
}

int CountItemTileSlot_Have_ItemData(const std::vector<int>& bar, int kind) {
    return static_cast<int>(std::count(bar.begin(), bar.end(), kind));
}

bool CheckGameOver(const std::vector<int>& bar) {
    if (static_cast<int>(bar.size()) < kSlotCount) {
        return false;
    }
    // Seven slots holding 1, 1, 1, 2, 3, 4, 5 are not the end, since the three 1s are about to
    // leave.
    return std::none_of(bar.begin(), bar.end(),
                        [&](int kind) { return CountItemTileSlot_Have_ItemData(bar, kind) == 3; });
}

bool InsertAndMatch(std::vector<int>& bar, int kind) {
    const int at = FindIndexAddItemTileSlot(bar, kind);
    // Adding 4 to the bar 4, 2, 4, 7 puts it at index 3; that makes three, and 2, 7 remain.
    bar.insert(bar.begin() + at, kind);
    // A kind never stands more than three times in the bar: the third one removes them.
    if (CountItemTileSlot_Have_ItemData(bar, kind) < 3) {
        return false;
    }
    std::erase(bar, kind);
    return true;
}

}  // namespace tilematch
