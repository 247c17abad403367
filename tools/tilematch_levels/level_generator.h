#pragma once

#include <cstdint>

#include "tilematch/board/level_template.h"

namespace tilematch::levels {

// The size of a level before easing: floors, item kinds and positions grow with the level.
struct LevelPlan {
    int floors = 2;
    int kinds = 3;
    int tiles = 18;
};

// The plan of a level; each step of `easing` takes one kind (or, at few kinds, a few tiles)
// away, for a template that played too hard.
[[nodiscard]] LevelPlan PlanFor(int level, int easing);

// A template for the plan: floors lowest and largest first, each a symmetric pattern, every
// other floor half a cell apart; the count a multiple of three; level 1 leaves the tutorial
// cells free. The same arguments give the same template.
[[nodiscard]] LevelTemplate GenerateTemplate(int level, const LevelPlan& plan, std::uint64_t seed);

}  // namespace tilematch::levels
