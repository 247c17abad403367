#pragma once

#include <string>

#include "parkingjam/model/lot_geometry.h"
#include "platform/core/color.h"
#include "platform/scene/engine.h"

namespace parkingjam {

// Environment patches round the lot: city, park and seaside. Each patch template has a ground
// of its own and ten variants as children 0..9 (built inactive), each with its own ground tint
// and props; child 0 of a variant is its boss decoration and child 1 its car-out decoration
// (both inactive). After the variants come the lot of the patch's size (floor, road, gate,
// triggers) and its "PARKING WALLS" and "LEVEL PATH"; the patch stands at the world origin.
inline constexpr int kPatchCount = kEnvPatchCount;
inline constexpr int kVariantsPerPatch = kEnvVariantCount;

[[nodiscard]] std::string PatchTemplateName(int patch);
// The ground tint of a patch's variant and the patch's prop colours, for pictures of them.
[[nodiscard]] platform::Color VariantGroundTint(int patch, int variant);
[[nodiscard]] platform::Color PatchAccent(int patch, int k);
void RegisterPatchTemplates(platform::Engine& engine);

}  // namespace parkingjam
