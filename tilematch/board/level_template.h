#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace tilematch {

// The highest level with a template.
inline constexpr int kLevelCount = 1000;

// The scoring record of a level (the star meter reads it).
struct ConfigLevelGame {
    float timeA = 5.0f;
    std::vector<int> listScrore_Stars = {0, 25, 50, 75};
    std::vector<int> listRewards_CoinValue = {2, 1, 2, 3};
    std::vector<int> listXReward_Value = {2, 3, 4, 5};
    std::vector<int> listXReward_Percent = {50, 20, 20, 10};
    static constexpr float scoreInterval_Decrease = 1.0f;
    static constexpr float scoreInterval_Increase = 3.0f;
};

// A cell of a floor's grid.
struct TileCell {
    int x = 0;
    int y = 0;
    bool operator==(const TileCell&) const = default;
};

// One floor: its grid's offset from the board's origin in cells (0 or 0.5 each way, so that
// floors can sit half a cell apart) and its occupied cells.
struct FloorLayout {
    glm::vec2 offset{0.0f, 0.0f};
    std::vector<TileCell> cells;
};

// One level template: scoring, the item kinds it uses (numbers 1..20), floors lowest first.
struct LevelTemplate {
    ConfigLevelGame configLevelGame;
    std::vector<int> listItemDataOnMaps;
    std::vector<FloorLayout> floors;

    [[nodiscard]] std::size_t PositionCount() const;
};

// Limits a template must keep.
inline constexpr std::size_t kTemplateMaxBytes = 256u * 1024u;
inline constexpr int kMaxFloors = 12;
inline constexpr int kMaxCellCoordinate = 12;
inline constexpr std::size_t kMaxPositions = 600;

// The template, or one line saying what is wrong with it.
struct TemplateReadResult {
    std::optional<LevelTemplate> level;
    std::string error;
    [[nodiscard]] explicit operator bool() const noexcept { return level.has_value(); }
};

// Parses and checks a template's text. `level` decides the level-1 rule. Never throws.
[[nodiscard]] TemplateReadResult ReadLevelTemplate(std::string_view text, int level);

// The first rule the template breaks ("" when none): kinds 1..20 and distinct, floors within
// limits, cells distinct and within range, a position count that is a multiple of three, and for
// level 1 at least two floors with cells (0,0), (-1,0), (-2,0) of floor 1 free.
[[nodiscard]] std::string CheckTemplateRules(const LevelTemplate& level, int levelNumber);

// The text of a template (one floor per line).
[[nodiscard]] std::string WriteLevelTemplate(const LevelTemplate& level);

// "DM_Level/Level" + level: the template's resource path in the game.
[[nodiscard]] std::string TemplateResourcePath(int level);
// Loads and checks a level's template from the data folder ("TileMatch/" + resource path); the
// error names the file and the fault.
[[nodiscard]] TemplateReadResult LoadLevelTemplate(int level);

}  // namespace tilematch
