/*
 * Suggests tiles that bring the bar closer to a triple, trying the cheapest help first. AI_Suggest
 * asks CompleteFromBar to finish a kind already in the bar with touchable tiles. If that gives
 * nothing, the bar's length decides how many tiles may still be suggested, and the search widens
 * to all board tiles, covered ones included. The order in which the caller adds tiles to
 * TilesByKind decides which of several equal choices wins.
 */
#include "tilematch/board/suggest_rule.h"

#include <algorithm>

#include "tilematch/board/slot_bar.h"

namespace tilematch {

namespace {

// Lets Of return a reference even for a kind that has no list.
const std::vector<int> kNone;

// Pairs and singles in the bar, walked until the first repeated kind.
std::vector<int> CompleteFromBar(const std::vector<int>& bar, const TilesByKind& touchable) {
    const std::size_t n = bar.size();
    std::vector<int> visited;
    for (const int kind : bar) {
        if (std::find(visited.begin(), visited.end(), kind) != visited.end()) {
            // In a bar of 3, 5, 5, 8 the walk ends at the second 5, so 8 is not considered.
            break;
        }
        visited.push_back(kind);
        const int count = CountItemTileSlot_Have_ItemData(bar, kind);
        const std::vector<int>& tiles = touchable.Of(kind);
        if (count == 2 && n <= 6 && !tiles.empty()) {
            return {tiles[0]};
        }
        // The limits keep the suggestion within 7 slots: 5 + 2 here, 6 + 1 for a pair.
        if (count == 1 && n <= 5 && tiles.size() >= 2) {
            return {tiles[0], tiles[1]};
        }
    }
    return {};
}

std::vector<int> FirstTriple(const TilesByKind& tiles) {
    for (const auto& [kind, list] : tiles.entries()) {
        if (list.size() >= 3) {
            return {list[0], list[1], list[2]};
        }
    }
    return {};
}

}  // namespace

void TilesByKind::Add(int kind, int tile) {
    for (auto& [k, list] : entries_) {
        if (k == kind) {
            list.push_back(tile);
            return;
        }
    }
    entries_.push_back({kind, {tile}});
}

const std::vector<int>& TilesByKind::Of(int kind) const {
    for (const auto& [k, list] : entries_) {
        if (k == kind) {
            return list;
        }
    }
    return kNone;
}

std::vector<int> AI_Suggest(const std::vector<int>& bar, const TilesByKind& touchable,
                            const TilesByKind& all) {
    const std::size_t n = bar.size();
    if (n >= 1) {
        if (std::vector<int> found = CompleteFromBar(bar, touchable); !found.empty()) {
            return found;
        }
    }
    // Three new tiles fit only while the bar holds 4 or fewer.
    if (n <= 4) {
        std::vector<int> found = FirstTriple(touchable);
        return found.empty() ? FirstTriple(all) : found;
    }
    if (n == 5) {
        for (const int kind : bar) {
            const std::vector<int>& list = all.Of(kind);
            if (list.size() >= 2) {
                // Takes the two tiles added last, whereas CompleteFromBar takes from the front of
                // the list.
                return {list[list.size() - 1], list[list.size() - 2]};
            }
        }
        return {};
    }
    // A bar of 6 or 7: one tile for the first kind held exactly twice.
    std::vector<int> visited;
    for (const int kind : bar) {
        if (std::find(visited.begin(), visited.end(), kind) != visited.end()) {
            break;
        }
        visited.push_back(kind);
        const std::vector<int>& list = all.Of(kind);
        if (CountItemTileSlot_Have_ItemData(bar, kind) == 2 && !list.empty()) {
            return {list.back()};
        }
    }
    return {};
}

}  // namespace tilematch
