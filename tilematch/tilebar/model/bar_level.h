#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

// The level templates of the tile-bar variant, without the scene: floors bottom-up with their
// placeholder positions (canvas units on the floor), the kinds to deal and how many of each.
namespace tilematch::tilebar {

inline constexpr int kBarLevelCount = 20;
inline constexpr int kBarKindCount = 20;  // the fruit pictures 1..20

struct BarFloor {
    std::vector<glm::vec2> placeholders;
};

struct BarLevel {
    std::vector<BarFloor> floors;  // floor i+1 lies on floor i
    std::vector<int> TypeOfLevel;  // one kind per entry
    std::vector<int> TileAmount;   // tiles of each entry of TypeOfLevel
};

// "TileBar/Level/Level" + number: where the template of a level is found among the resources.
[[nodiscard]] std::string BarLevelResourcePath(int number);

[[nodiscard]] int PlaceholderCount(const BarLevel& level);
[[nodiscard]] int TileAmountSum(const BarLevel& level);

// The template, or one line saying why it was refused.
struct BarLevelRead {
    std::optional<BarLevel> level;
    std::string error;
    [[nodiscard]] explicit operator bool() const noexcept { return level.has_value(); }
};

// Reads a template: {"floors": [{"placeholders": [[x, y], ...]}, ...], "TypeOfLevel": [kind,
// ...], "TileAmount": [count, ...]}. Refuses bad shapes, kinds outside 1..20, and tile counts
// that do not equal the placeholders (more or fewer).
[[nodiscard]] BarLevelRead ReadBarLevel(std::string_view text);
[[nodiscard]] std::string WriteBarLevel(const BarLevel& level);

// Why the deal of a level cannot fill its placeholders exactly; empty when it can.
[[nodiscard]] std::string DealCountProblem(const BarLevel& level);
// Why a level cannot be emptied by triples (a kind whose total is not a multiple of 3).
[[nodiscard]] std::string TripleCountProblem(const BarLevel& level);

// The kinds to deal, in placeholder order: TileAmount[i] copies of TypeOfLevel[i], then a
// forward Fisher-Yates shuffle with `draw(lo, hiExclusive)`.
using DrawIndex = std::function<int(int lo, int hiExclusive)>;
[[nodiscard]] std::vector<int> ShuffledKinds(const BarLevel& level, const DrawIndex& draw);

}  // namespace tilematch::tilebar
