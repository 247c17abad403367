#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/color.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class Button;
class UiText;
}  // namespace platform

// Builders and helpers shared by Tile Match's screens: every screen is a root with a dim, cards
// and buttons that pop in and out with an AnimatedView, and an input blocker over all of it.
namespace tilematch {

// A screen's root spanning the canvas, with a dim that takes every tap below it; built inactive.
platform::SceneObject* MakeScreenRoot(platform::Engine& engine, const std::string& name,
                                      platform::SceneObject* canvas);
// A cream card with a ribbon title (none when empty) that opens and closes with an
// AnimatedView; built hidden.
platform::SceneObject* MakePanelCard(platform::Engine& engine, const std::string& name,
                                     platform::SceneObject* parent, glm::vec2 size,
                                     glm::vec2 position, const std::string& title);
// A styled button inside a holder named name + "Group" that pops in and out; built hidden.
platform::Button* MakePopButton(platform::Engine& engine, const std::string& name,
                                platform::SceneObject* parent, glm::vec2 anchor, glm::vec2 size,
                                glm::vec2 position, const std::string& label,
                                const std::string& iconName, platform::Color color,
                                std::function<void()> onClick);
// One button of a column built by MakeButtonColumn.
struct ColumnButton {
    std::string name;
    std::string label;
    std::string iconName;
    platform::Color color;
    std::function<void()> onClick;
    float y;  // from the card's middle, up
};
// Pop buttons of one size stacked in the middle of `card` at their heights, each with its
// holder shown (the card's own view pops them in).
void MakeButtonColumn(platform::Engine& engine, platform::SceneObject* card, glm::vec2 size,
                      const std::vector<ColumnButton>& buttons);
// A clear cover over the whole screen, drawn above everything built before it; built off.
platform::SceneObject* MakeInputBlocker(platform::Engine& engine, platform::SceneObject* root);
// A dark label in the cards' ink.
platform::UiText* MakeInkLabel(platform::Engine& engine, const std::string& name,
                               platform::SceneObject* parent, glm::vec2 anchor, glm::vec2 size,
                               glm::vec2 position, const std::string& text, float fontSize);

// The object that pops for a button: its holder.
[[nodiscard]] platform::SceneObject* PopHolder(platform::Button* button);
// Shows (animated) an object with an AnimatedView, or activates one without.
void ShowView(platform::SceneObject* view);
void HideView(platform::SceneObject* view);
// Hidden at once, without animation.
void HideNow(platform::SceneObject* view);
// Runs call once, when the view has finished hiding (at once when it is already hidden).
void OnHiddenOnce(platform::SceneObject* view, std::function<void()> call);
void SetBlocker(platform::SceneObject* blocker, bool on);

// A timeline of callbacks at fixed seconds (real time, so a paused game still reveals its
// screens), bound to the owner: it dies with it.
struct TimelineStep {
    float atSeconds;
    std::function<void()> call;
};
platform::SequenceHandle RunTimeline(const platform::Behaviour& owner,
                                     std::vector<TimelineStep> steps);

}  // namespace tilematch
