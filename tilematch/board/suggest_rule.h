#pragma once

#include <utility>
#include <vector>

namespace tilematch {

// Tiles of the board grouped by kind, kinds in the order they were first met and each kind's
// tiles in the order met (an insertion-ordered dictionary).
class TilesByKind {
  public:
    void Add(int kind, int tile);
    // The tiles of a kind; empty for a kind never added.
    [[nodiscard]] const std::vector<int>& Of(int kind) const;
    [[nodiscard]] const std::vector<std::pair<int, std::vector<int>>>& entries() const noexcept {
        return entries_;
    }

  private:
    std::vector<std::pair<int, std::vector<int>>> entries_;
};

// The suggestion: up to three board tiles that lead towards a triple, from the bar's kinds (left
// to right), the touchable tiles and all board tiles by kind.
[[nodiscard]] std::vector<int> AI_Suggest(const std::vector<int>& bar, const TilesByKind& touchable,
                                          const TilesByKind& all);

}  // namespace tilematch
