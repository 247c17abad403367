/*
 * Picks the next tap by planning one triple per kind and comparing the plans. ChooseTap first goes
 * through the tiles on the board and stores, for each one not too deeply buried, the tiles lying
 * over it as a stretch of closures_. PlanKind then joins the shortest stretches of a kind, puts
 * the tiles in tapping order and plays them on a copy of the bar. If no plan survives, FallbackTap
 * scores single taps instead. The per-tile vectors are scratch that ChooseTap must size and reset
 * before the helpers index them.
 */
#include "tilematch/board/play_strategy.h"

#include <algorithm>

#include "tilematch/board/slot_bar.h"

namespace tilematch {

// Depth-first walk upwards from the tile. Raising stamp_ makes all older marks stale at once, so
// mark_ needs no clearing between walks. The start tile is marked too, which keeps it out of its
// own closure.
bool PlayStrategy::CollectAbove(const BoardPlay& board, int tile, int limit) {
    ++stamp_;
    const std::size_t start = closures_.size();
    stack_.assign(1, tile);
    mark_[static_cast<std::size_t>(tile)] = stamp_;
    while (!stack_.empty()) {
        const int t = stack_.back();
        stack_.pop_back();
        for (const int over : board.Above(t)) {
            int& m = mark_[static_cast<std::size_t>(over)];
            if (m != stamp_ && board.OnBoard(over)) {
                m = stamp_;
                closures_.push_back(over);
                if (static_cast<int>(closures_.size() - start) > limit) {
                    // Cutting back to the old length keeps the closures of earlier tiles intact.
                    closures_.resize(start);
                    return false;
                }
                stack_.push_back(over);
            }
        }
    }
    return true;
}

// Orders plan tiles so that every tile comes after the tiles lying over it (those are on higher
// floors), the kind's own tiles as late as possible on each floor.
void PlayStrategy::OrderTaps(const BoardPlay& board, int kind, std::vector<int>& taps) {
    std::sort(taps.begin(), taps.end(), [&](int a, int b) {
        if (board.FloorOf(a) != board.FloorOf(b)) {
            return board.FloorOf(a) > board.FloorOf(b);
        }
        // false sorts before true, so on one floor the other kinds go first.
        return (board.KindOf(a) == kind) < (board.KindOf(b) == kind);
    });
}

bool PlayStrategy::PlanKind(const BoardPlay& board, int kind, Plan& plan) {
    const std::vector<int>& bar = board.bar();
    // With two of the kind in the bar one more tile is needed, with none three.
    const int need = 3 - CountItemTileSlot_Have_ItemData(bar, kind);
    std::vector<int>& candidates = byKind_[static_cast<std::size_t>(kind)];
    if (static_cast<int>(candidates.size()) < need) {
        return false;
    }
    auto cheaper = [&](int a, int b) {
        return closureLength_[static_cast<std::size_t>(a)] <
               closureLength_[static_cast<std::size_t>(b)];
    };
    std::partial_sort(candidates.begin(), candidates.begin() + need, candidates.end(), cheaper);
    ++stamp_;  // marks tiles already in the plan
    plan.taps.clear();
    auto add = [&](int t) {
        if (mark_[static_cast<std::size_t>(t)] != stamp_) {
            mark_[static_cast<std::size_t>(t)] = stamp_;
            plan.taps.push_back(t);
        }
    };
    for (int i = 0; i < need; ++i) {
        const auto t = static_cast<std::size_t>(candidates[static_cast<std::size_t>(i)]);
        // Closures can overlap and one chosen tile can lie over another, so add takes each tile
        // once.
        add(static_cast<int>(t));
        for (int k = 0; k < closureLength_[t]; ++k) {
            add(closures_[static_cast<std::size_t>(closureStart_[t] + k)]);
        }
    }
    OrderTaps(board, kind, plan.taps);
    std::vector<int>& simulated = simulated_;
    simulated.assign(bar.begin(), bar.end());
    for (const int t : plan.taps) {
        // Only a tap that makes no triple can end the game: a seventh tile that completes one
        // brings the bar down to 4, while one that does not rejects the plan.
        if (!InsertAndMatch(simulated, board.KindOf(t)) && CheckGameOver(simulated)) {
            return false;
        }
    }
    plan.barAfter = static_cast<int>(simulated.size());
    // A win needs both an empty bar and a plan that takes every tile left on the board.
    plan.wins = simulated.empty() && board.RemainingOnBoard() == static_cast<int>(plan.taps.size());
    return !plan.taps.empty();
}

int PlayStrategy::ChooseTap(const BoardPlay& board, bool* safe) {
    if (board.outcome() != BoardPlay::Outcome::Playing) {
        return -1;
    }
    const auto n = static_cast<std::size_t>(board.TileCount());
    mark_.resize(n, 0);
    closureStart_.assign(n, 0);
    closureLength_.assign(n, -1);
    closures_.clear();
    for (auto& list : byKind_) {
        list.clear();
    }
    const int room = kSlotCount - static_cast<int>(board.bar().size());
    for (int t = 0; t < board.TileCount(); ++t) {
        const int kind = board.KindOf(t);
        if (!board.OnBoard(t) || kind < 0 || kind >= kKindSlots) {
            continue;
        }
        const auto start = static_cast<int>(closures_.size());
        const int cover = board.CoverCount(t);
        // Tiles that fail this test never enter byKind_, so PlanKind does not meet a closure
        // length of -1.
        if (cover == 0 || (cover <= room && CollectAbove(board, t, room))) {
            closureStart_[static_cast<std::size_t>(t)] = start;
            closureLength_[static_cast<std::size_t>(t)] =
                static_cast<int>(closures_.size()) - start;
            byKind_[static_cast<std::size_t>(kind)].push_back(t);
        }
    }
    Plan best;
    bool found = false;
    Plan plan;
    for (int kind = 0; kind < kKindSlots; ++kind) {
        if (byKind_[static_cast<std::size_t>(kind)].empty() || !PlanKind(board, kind, plan)) {
            continue;
        }
        const bool better =
            !found || plan.wins > best.wins ||
            (plan.wins == best.wins &&
             (plan.barAfter < best.barAfter ||
              (plan.barAfter == best.barAfter && plan.taps.size() < best.taps.size())));
        if (better) {
            // The swap hands the old best's storage to plan, which PlanKind clears before reuse.
            std::swap(best, plan);
            found = true;
        }
    }
    if (safe) {
        *safe = found;
    }
    return found ? best.taps.front() : FallbackTap(board);
}

int PlayStrategy::FallbackTap(const BoardPlay& board) const {
    int bestTile = -1;
    int bestScore = 0;
    for (int t = 0; t < board.TileCount(); ++t) {
        if (!board.CanTap(t)) {
            continue;
        }
        std::vector<int> bar = board.bar();
        const int held = CountItemTileSlot_Have_ItemData(bar, board.KindOf(t));
        const bool triple = InsertAndMatch(bar, board.KindOf(t));
        // With two of the kind in a bar of 6, the triple leaves 4 tiles: 1000 + 200 - 40, plus the
        // size of the Below list. A single match there fills the bar: 100 - 70, plus that size.
        const int score = (triple ? 1000 : 0) + 100 * held +
                          static_cast<int>(board.Below(t).size()) -
                          10 * static_cast<int>(bar.size());
        // Scores can be negative, so the first tappable tile is taken whatever it scores.
        if (bestTile < 0 || score > bestScore) {
            bestTile = t;
            bestScore = score;
        }
    }
    return bestTile;
}

}  // namespace tilematch
