#pragma once

#include <vector>

// The bar's rules on the kinds of its slots, left to right (tiles in flight included).
namespace tilematch {

inline constexpr int kSlotCount = 7;

// Right of the rightmost slot of the same kind, else the right end.
[[nodiscard]] int FindIndexAddItemTileSlot(const std::vector<int>& bar, int kind);
// The first three slots from the left holding `kind`; fewer when there are not three.
[[nodiscard]] std::vector<int> FindMatch3_ItemTile_Slots(const std::vector<int>& bar, int kind);
[[nodiscard]] int CountItemTileSlot_Have_ItemData(const std::vector<int>& bar, int kind);
// Full, with no kind present exactly three times (a triple on its way).
[[nodiscard]] bool CheckGameOver(const std::vector<int>& bar);

// Puts `kind` where the bar puts it and removes the triple it makes; answers whether it made one.
bool InsertAndMatch(std::vector<int>& bar, int kind);

}  // namespace tilematch
