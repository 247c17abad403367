/*
 * Plays seeded deals of a level template with an automatic strategy and judges the win shares.
 * PlayLevel fills one report per level; FindProblems then takes the reports of a run, in level
 * order, and compares each share with a floor that depends on the level number, and each block of
 * ten levels with the block before. The draws of a deal depend on level and deal number alone.
 */
#include "tools/tilematch_levels/level_checker.h"

#include <algorithm>
#include <cstdio>

#include "tilematch/board/board_play.h"
#include "tilematch/board/play_strategy.h"
#include "tilematch/board/tile_layout.h"

namespace tilematch::levels {

// The state advances even when n is 0 or 1, so each call uses up one draw. The shift by 11 leaves
// 53 bits, whose remainder lies in 0 to n - 1.
int DealRandom::Below(int n) {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return n <= 1 ? 0 : static_cast<int>((z >> 11) % static_cast<std::uint64_t>(n));
}

// Level 510 is halfway down: 95 - 55 * 490 / 980 = 67.5. Levels past 1000 stay at 40.
double ShareFloor(int level) noexcept {
    if (level <= 20) {
        return 95.0;
    }
    return 95.0 - 55.0 * (std::min(level, 1000) - 20) / 980.0;
}

LevelReport PlayLevel(const LevelTemplate& level, int levelNumber, int deals) {
    LevelReport report;
    report.level = levelNumber;
    report.floors = static_cast<int>(level.floors.size());
    report.kinds = static_cast<int>(level.listItemDataOnMaps.size());
    report.problem = CheckTemplateRules(level, levelNumber);
    if (!report.problem.empty()) {
        return report;
    }
    const std::vector<ItemTileData> layout = ReadDataTileMap(level);
    std::vector<ItemTileData> dealt = layout;
    // This deal draws 0 throughout and is never played; it supplies the covering lists and floor
    // numbers, whose indexes must match the tiles of each later deal.
    GenerateItemData(dealt, level.listItemDataOnMaps, levelNumber, [](int) { return 0; });
    // The layout (tutorial tiles included) is the same for every deal; only the kinds change.
    const std::vector<std::vector<int>> covering = CoveringTiles(level, dealt);
    std::vector<int> floors;
    for (const ItemTileData& tile : dealt) {
        floors.push_back(tile.floorIndex);
    }
    PlayStrategy strategy;
    for (int d = 0; d < deals; ++d) {
        // Level 2, deal 5 gets seed 2000011; the wide multiplier keeps the seeds of different
        // levels apart for up to 1,000,003 deals.
        DealRandom random(static_cast<std::uint64_t>(levelNumber) * 1'000'003ull +
                          static_cast<std::uint64_t>(d));
        std::vector<ItemTileData> tiles = layout;
        GenerateItemData(tiles, level.listItemDataOnMaps, levelNumber,
                         [&random](int n) { return random.Below(n); });
        std::vector<int> kinds;
        for (const ItemTileData& tile : tiles) {
            kinds.push_back(tile.itemType);
        }
        report.tiles = static_cast<int>(tiles.size());
        BoardPlay board(std::move(kinds), floors, covering);
        while (board.outcome() == BoardPlay::Outcome::Playing) {
            const int tap = strategy.ChooseTap(board);
            // Without a tap the board would stay in Playing and the loop would not end; the deal
            // still counts as played, but not won.
            if (tap < 0) {
                break;
            }
            board.Tap(tap);
        }
        report.won += board.outcome() == BoardPlay::Outcome::Won ? 1 : 0;
        ++report.deals;
    }
    return report;
}

std::vector<std::string> FindProblems(const std::vector<LevelReport>& reports) {
    std::vector<std::string> problems;
    for (const LevelReport& r : reports) {
        const std::string name = "level " + std::to_string(r.level) + ": ";
        if (!r.problem.empty()) {
            problems.push_back(name + r.problem);
        } else if (r.deals > 0 && r.Share() < ShareFloor(r.level)) {
            char text[128];
            std::snprintf(text, sizeof text, "won %.0f%% of %d deals, below its floor of %.1f%%",
                          r.Share(), r.deals, ShareFloor(r.level));
            problems.push_back(name + text);
        }
    }
    // Cliffs: runs of ten consecutive played levels against the ten before them.
    for (std::size_t i = 20; i <= reports.size(); ++i) {
        double before = 0.0;
        double after = 0.0;
        bool contiguous = true;
        for (std::size_t k = i - 20; k < i; ++k) {
            contiguous = contiguous && reports[k].deals > 0 &&
                         reports[k].level == reports[i - 20].level + static_cast<int>(k - (i - 20));
            (k < i - 10 ? before : after) += reports[k].Share() / 10.0;
        }
        // Only every tenth end position is judged, so i = 30 sets reports 20-29 against 10-19. A
        // mean falling from 90 to 81 is reported, one falling to 83 is not; a level without deals
        // or a gap in the numbering rules the comparison out.
        if (contiguous && before - after > kMaxTenLevelDrop && i % 10 == 0) {
            char text[160];
            std::snprintf(text, sizeof text,
                          "levels %d-%d: mean share %.1f%%, %.1f points below the ten before",
                          reports[i - 10].level, reports[i - 1].level, after, before - after);
            problems.push_back(text);
        }
    }
    return problems;
}

std::string FormatReport(const LevelReport& r) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "level %4d: won %3d/%3d (%5.1f%%)  tiles %3d  floors %d  kinds %2d", r.level,
                  r.won, r.deals, r.Share(), r.tiles, r.floors, r.kinds);
    return text;
}

}  // namespace tilematch::levels
