/*
 * Plays the tile-bar rules on plain data and searches for a winning order of taps. The constructor
 * deals the kinds and works out once which tiles can cover which; from then on Tap and Undo change
 * just states, the bar and the counters. FindWinningTaps copies a board for each tap it tries, so
 * the caller's board stays untouched, and TryOrder ranks the tappable tiles with TapPromise to
 * reach a win early.
 */
#include "tilematch/tilebar/model/bar_board.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tilematch::tilebar {

bool Covers(glm::vec2 above, glm::vec2 below) noexcept {
    // The reach is a square, tested on each axis separately: an offset of (75, -75) still covers,
    // (76, 0) does not.
    return std::abs(above.x - below.x) <= kCoverReach && std::abs(above.y - below.y) <= kCoverReach;
}

BarBoard::BarBoard(const BarLevel& level, const std::vector<int>& dealtKinds) {
    size_t k = 0;
    for (size_t f = 0; f < level.floors.size(); ++f) {
        for (const glm::vec2 at : level.floors[f].placeholders) {
            // This leaves the inner loop only, but `k` stays at the end, so later floors add
            // nothing either.
            if (k >= dealtKinds.size()) {
                break;
            }
            tiles_.push_back({static_cast<int>(f), at, dealtKinds[k++], TileState::OnFloor});
        }
    }
    onFloor_ = static_cast<int>(tiles_.size());
    coveredBy_.resize(tiles_.size());
    for (size_t t = 0; t < tiles_.size(); ++t) {
        for (size_t u = 0; u < tiles_.size(); ++u) {
            // Tiles never change position or floor, so these lists stay valid and IsTappable need
            // only look at states.
            if (tiles_[u].floor == tiles_[t].floor + 1 && Covers(tiles_[u].at, tiles_[t].at)) {
                coveredBy_[t].push_back(static_cast<int>(u));
            }
        }
    }
}

bool BarBoard::IsTappable(int tile) const {
    if (tile < 0 || tile >= static_cast<int>(tiles_.size()) ||
        tiles_[static_cast<size_t>(tile)].state != TileState::OnFloor) {
        return false;
    }
    return std::none_of(
        coveredBy_[static_cast<size_t>(tile)].begin(), coveredBy_[static_cast<size_t>(tile)].end(),
        [this](int u) { return tiles_[static_cast<size_t>(u)].state == TileState::OnFloor; });
}

std::vector<int> BarBoard::Tappable() const {
    std::vector<int> found;
    for (int t = 0; t < static_cast<int>(tiles_.size()); ++t) {
        if (IsTappable(t)) {
            found.push_back(t);
        }
    }
    return found;
}

int BarBoard::CountInBar(int kind) const {
    return static_cast<int>(std::count_if(bar_.begin(), bar_.end(), [&](int t) {
        return tiles_[static_cast<size_t>(t)].kind == kind;
    }));
}

bool BarBoard::Tap(int tile) {
    if (!IsTappable(tile) || barCount_ == kBarPlaces) {
        return false;
    }
    BoardTile& tapped = tiles_[static_cast<size_t>(tile)];
    tapped.state = TileState::InBar;
    bar_.push_back(tile);
    ++barCount_;
    --onFloor_;
    lastPut_ = tile;
    // A kind is taken out as soon as it reaches three, so its count never passes three. The
    // seventh tile may complete a triple too: the bar then drops from 7 to 4 and is not stuck.
    if (CountInBar(tapped.kind) == 3) {
        std::erase_if(bar_, [&](int t) {
            if (tiles_[static_cast<size_t>(t)].kind != tapped.kind) {
                return false;
            }
            tiles_[static_cast<size_t>(t)].state = TileState::Removed;
            return true;
        });
        barCount_ -= 3;
        // The last tile went out with the triple, so there is nothing for Undo to bring back.
        lastPut_ = -1;
    }
    return true;
}

bool BarBoard::Undo() {
    if (lastPut_ < 0) {
        return false;
    }
    tiles_[static_cast<size_t>(lastPut_)].state = TileState::OnFloor;
    std::erase(bar_, lastPut_);
    --barCount_;
    ++onFloor_;
    lastPut_ = -1;
    return true;
}

namespace {

// Higher is tried first.
int TapPromise(const BarBoard& board, const std::vector<int>& tappable, int tile) {
    const BoardTile& t = board.tiles()[static_cast<size_t>(tile)];
    const int inBar = board.CountInBar(t.kind);
    const int reachable =
        static_cast<int>(std::count_if(tappable.begin(), tappable.end(), [&](int u) {
            return board.tiles()[static_cast<size_t>(u)].kind == t.kind;
        }));
    // Two of the kind in the bar give 200 + 1000 = 1200; one in the bar with two tappable, this
    // tile included, gives 100 + 400 = 500. Floor 2 adds 20.
    int score = inBar * 100;
    if (inBar == 2) {
        score += 1000;
    } else if (inBar + reachable >= 3) {
        score += 400;
    }
    // Lower floors' tiles open more of the board when the tiles above go first.
    return score + t.floor * 10;
}

// The tappable tiles, the most promising first.
std::vector<int> TryOrder(const BarBoard& board) {
    const std::vector<int> tappable = board.Tappable();
    std::vector<std::pair<int, int>> order;
    for (const int t : tappable) {
        // The score is negated so that an ascending sort puts the highest first; equal scores go
        // by the lower tile index.
        order.emplace_back(-TapPromise(board, tappable, t), t);
    }
    std::sort(order.begin(), order.end());
    std::vector<int> tiles;
    for (const auto& entry : order) {
        tiles.push_back(entry.second);
    }
    return tiles;
}

// One position of the search: the board, its taps to try and the next one to try.
struct SearchStep {
    BarBoard board;
    std::vector<int> order;
    size_t next = 0;
};

}  // namespace

std::vector<int> FindWinningTaps(const BarBoard& board, int nodeBudget) {
    // An explicit stack: the depth follows the number of tiles, which comes from outside data.
    std::vector<SearchStep> path;
    path.push_back({board, TryOrder(board), 0});
    // Each turn uses up budget, steps back included, so the search ends even on a large board.
    while (!path.empty() && nodeBudget-- > 0) {
        SearchStep& step = path.back();
        if (step.board.Won()) {
            break;
        }
        // A dead end is dropped, and the position below it goes on with its next untried tap.
        if (step.board.Stuck() || step.next >= step.order.size()) {
            path.pop_back();
            continue;
        }
        BarBoard next = step.board;
        next.Tap(step.order[step.next++]);
        std::vector<int> order = TryOrder(next);
        // Growing `path` can move its elements and leave `step` dangling, so `step` is not used
        // after this call.
        path.push_back({std::move(next), std::move(order), 0});
    }
    std::vector<int> taps;
    // The win is tested again because the budget may run out just after the winning position was
    // pushed.
    if (path.empty() || !path.back().board.Won() || board.Won()) {
        return taps;
    }
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        // `next` already points past the tap that led onward, hence the minus one; the final
        // position has no tap of its own and is left out.
        taps.push_back(path[i].order[path[i].next - 1]);
    }
    return taps;
}

}  // namespace tilematch::tilebar
