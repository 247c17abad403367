/*
 * Plays a tile board by counting covers. Each tile knows how many tiles on the board lie over it
 * and can be tapped when that count is zero. A tap lowers the counts of the tiles beneath and
 * moves its kind into the bar, which decides between win and loss.
 */
#include "tilematch/board/board_play.h"

#include "tilematch/board/slot_bar.h"

namespace tilematch {

// The other members are sized from `kinds_`, so it must stay declared first. Positions in
// `covering` must be valid tile indices.
BoardPlay::BoardPlay(std::vector<int> kinds, std::vector<int> floors,
                     const std::vector<std::vector<int>>& covering)
    : kinds_(std::move(kinds)),
      floors_(std::move(floors)),
      above_(covering),
      below_(kinds_.size()),
      coverCount_(kinds_.size(), 0),
      onBoard_(kinds_.size(), true),
      remaining_(static_cast<int>(kinds_.size())) {
    above_.resize(kinds_.size());
    floors_.resize(kinds_.size(), 0);
    for (std::size_t t = 0; t < above_.size(); ++t) {
        coverCount_[t] = static_cast<int>(above_[t].size());
        for (const int over : above_[t]) {
            // Turns the relation round: if tile 0 is covered by 5, then `below_[5]` gets 0.
            below_[static_cast<std::size_t>(over)].push_back(static_cast<int>(t));
        }
    }
}

bool BoardPlay::CanTap(int tile) const {
    return tile >= 0 && tile < TileCount() && onBoard_[static_cast<std::size_t>(tile)] &&
           coverCount_[static_cast<std::size_t>(tile)] == 0;
}

std::vector<int> BoardPlay::Touchable() const {
    std::vector<int> tiles;
    for (int t = 0; t < TileCount(); ++t) {
        if (CanTap(t)) {
            tiles.push_back(t);
        }
    }
    return tiles;
}

BoardPlay::Outcome BoardPlay::Tap(int tile) {
    if (outcome_ != Outcome::Playing || !CanTap(tile)) {
        return outcome_;
    }
    onBoard_[static_cast<std::size_t>(tile)] = false;
    --remaining_;
    for (const int under : below_[static_cast<std::size_t>(tile)]) {
        --coverCount_[static_cast<std::size_t>(under)];
    }
    const bool triple = InsertAndMatch(bar_, KindOf(tile));
    // An emptied board wins only if the last tile completes a triple.
    if (triple && remaining_ == 0) {
        outcome_ = Outcome::Won;
    } else if (!triple && CheckGameOver(bar_)) {
        outcome_ = Outcome::Lost;
    }
    return outcome_;
}

// Tiles without a flag count as removed. Cover counts are rebuilt from the layout, since earlier
// taps are unknown here.
void BoardPlay::Resume(const std::vector<bool>& onBoard, std::vector<int> bar) {
    onBoard_.assign(kinds_.size(), false);
    remaining_ = 0;
    for (std::size_t t = 0; t < kinds_.size() && t < onBoard.size(); ++t) {
        onBoard_[t] = onBoard[t];
        remaining_ += onBoard[t] ? 1 : 0;
    }
    for (std::size_t t = 0; t < above_.size(); ++t) {
        coverCount_[t] = 0;
        for (const int over : above_[t]) {
            coverCount_[t] += onBoard_[static_cast<std::size_t>(over)] ? 1 : 0;
        }
    }
    bar_ = std::move(bar);
    outcome_ = Outcome::Playing;
    if (remaining_ == 0 && bar_.empty()) {
        outcome_ = Outcome::Won;
    } else if (CheckGameOver(bar_)) {
        outcome_ = Outcome::Lost;
    }
}

}  // namespace tilematch
