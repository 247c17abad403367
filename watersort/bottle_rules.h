#pragma once

#include "platform/core/color.h"
#include "watersort/bottle.h"

// The pour rules of the game as plain functions, shared by the bottle behaviour and the
// level tools so that both judge every pour the same way.
namespace watersort {

// Squared RGBA distance below 1e-10, or exact equality.
[[nodiscard]] bool ColorsMatch(const platform::Color& a, const platform::Color& b) noexcept;

struct TopRun {
    platform::Color topColor;
    int numberOfTopColorLayers = 1;
};

// The colour of the top layer and how many layers from the top share it. count must be 1..4.
// A full bottle's run never reaches its bottom layer, so four of one colour count three.
[[nodiscard]] TopRun ComputeTopRun(const LayerColors& layers, int count) noexcept;

// Layers that leave together when a pour starts: the top run, except that a full bottle of one
// colour (only a hand-made level can start with one) pours all four.
[[nodiscard]] int PouringRun(const LayerColors& layers, int count, int topRunLength) noexcept;

// Index into the tilt table for a pour of `layers` out of a bottle holding `count`:
// 3 - count + layers, which is 3 minus the layers left behind.
[[nodiscard]] int RotationIndexFor(int count, int layers) noexcept;

// Evaluated on the target: an empty target accepts, a full one refuses, otherwise the two top
// colours must match. The caller also refuses an empty source.
[[nodiscard]] bool PourRuleAccepts(int targetCount, const platform::Color& sourceTop,
                                   const platform::Color& targetTop) noexcept;

// Layers a pour moves: the source's top run, limited by the room left in the target.
[[nodiscard]] int LayersToTransfer(int topRunLength, int targetCount) noexcept;

// Four layers that match pairwise in sequence.
[[nodiscard]] bool IsCompleteBottle(const LayerColors& layers, int count) noexcept;

}  // namespace watersort
