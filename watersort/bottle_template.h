#pragma once

#include "platform/scene/engine.h"

namespace watersort {

// The bottle template of a skin: the bottle with its controller, collider, animator, sound,
// glass, liquid and effect sprites, lip points and tables.
//
//   Bottle [BottleController, BoxCollider2D, BottleAnimator, AudioSource]
//     Visual [GlassRenderer]            the bottle's own sprite
//       LiquidMask [LiquidRenderer]     the liquid, first grandchild
//         Surface0..3, Body0..3 [LiquidLayerSprite]
//     LeftRotationPoint, RightRotationPoint
[[nodiscard]] platform::TemplateFactory MakeBottleTemplate(int skinIndex);

// The completion effect: a burst of sparkles and a star that stays over the bottle.
[[nodiscard]] platform::TemplateFactory MakeBottleFullEffect();

// Where a bottle's lip points sit, in its local units.
inline constexpr float kLeftLipX = -0.20f;
inline constexpr float kLeftLipY = 0.60f;
inline constexpr float kRightPointX = 0.20f;
inline constexpr float kRightPointY = 0.35f;

}  // namespace watersort
