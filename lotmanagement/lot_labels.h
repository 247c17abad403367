#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "lotmanagement/kind_look.h"
#include "platform/scene/engine.h"

namespace platform {
class UiText;
}

namespace lotmanagement {

class CarHandler;

// Interface labels that stand over objects of the 3D lot (see ScreenAnchor), on the lot's own
// canvas below the game's interface. Each answers the node that follows the object; its first
// child is the body shown while the object is.
platform::SceneObject* MakeAnchoredNode(platform::Engine& engine, platform::SceneObject* canvas,
                                        const std::string& name, platform::SceneObject* target,
                                        glm::vec3 worldOffset, glm::vec2 size);

// A car's number or special mark, its countdown and parking bar (Fillertimer) and its reward
// label (priceObj), wired into the car.
void BuildCarLabels(platform::Engine& engine, platform::SceneObject* canvas, CarHandler& car,
                    const KindLook& look);

// The price over a price tag's board (its middle, from the tag's foot); answers its text.
platform::UiText* BuildPriceLabel(platform::Engine& engine, platform::SceneObject* canvas,
                                  platform::SceneObject* tag, glm::vec3 boardCentre,
                                  float fontSize);

// The kind badge over a bay's sign plate.
void BuildKindBadge(platform::Engine& engine, platform::SceneObject* canvas,
                    platform::SceneObject* sign, const KindLook& look);

}  // namespace lotmanagement
