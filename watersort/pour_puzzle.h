#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "watersort/level_settings.h"

namespace watersort::levels {

// Colour ids are 1..kMaxColours; 0 marks no layer.
inline constexpr int kMaxColours = 15;
inline constexpr int kMaxBottles = 16;

struct PuzzleBottle {
    std::array<uint8_t, 4> layers{};  // bottom first
    int count = 0;
};

// A board in colour ids, as the tools see a level.
struct Puzzle {
    std::vector<PuzzleBottle> bottles;
    int colours = 0;  // distinct colour ids in use
};

struct Pour {
    int from = 0;
    int to = 0;
    bool operator==(const Pour&) const = default;
};

// The pour the game would make, or nullopt when the game refuses it (empty or locked source,
// full target, colour mismatch, same bottle). Answers the layers moved.
std::optional<int> ApplyPour(Puzzle& puzzle, Pour pour);
// Every bottle empty or holding four layers of one colour.
[[nodiscard]] bool IsSolved(const Puzzle& puzzle);
// A bottle of four layers of one colour: locked once completed by a pour.
[[nodiscard]] bool IsComplete(const PuzzleBottle& bottle);

// The level's board with colours numbered by first appearance; nullopt (with `problem`) when
// it holds more than kMaxColours colours or more than kMaxBottles bottles.
[[nodiscard]] std::optional<Puzzle> PuzzleFromLevel(const Level& level, std::string* problem,
                                                    std::vector<platform::Color>* colours);

// Bottles as "AB.." rows, bottom first, one letter per colour id; for reports and tests.
[[nodiscard]] std::string DescribePuzzle(const Puzzle& puzzle);

}  // namespace watersort::levels
