/*
 * Builds ready-made interface decorations from plain shapes: a glow of rays, a breathing icon and
 * a loading spinner. Each builder makes or takes a node, fills in its shapes where needed, and
 * attaches a motion behaviour that does the moving later. Shapes are children of the turning node,
 * so one rotation carries them all. The view passed in decides when the glow and the breathing
 * start; the spinner depends on no view.
 */
#include "view/view_effects.h"

#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

#include "platform/scene/engine.h"
#include "platform/ui/animated_view.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"
#include "view/decorative_motion.h"

namespace {

constexpr int kRays = 8;  // each spans the diameter, so 16 spokes
constexpr int kSpinnerDots = 10;
constexpr float kSpinnerDegreesPerFrame = -6.0f;  // clockwise, one turn a second at 60 frames

// MakeUiNode puts the pivot at the anchor; these turn about their middle, which `position` names.
platform::SceneObject* MakeTurningNode(platform::Engine& engine, const std::string& name,
                                       platform::SceneObject* parent, glm::vec2 anchor,
                                       glm::vec2 position, float diameter) {
    platform::SceneObject* node =
        platform::MakeUiNode(engine, name, parent, anchor, {diameter, diameter}, position);
    node->GetBehaviour<platform::RectTransform>()->pivot = {0.5f, 0.5f};
    return node;
}

void AddSoftShape(platform::SceneObject* node, platform::Color color, platform::UiShape shape,
                  float radius = 0.0f) {
    // Decoration must not catch presses meant for the controls around it.
    platform::AddImage(node, color, shape, radius)->raycastTarget = false;
}

}  // namespace

platform::SceneObject* AddBackLight(platform::Engine& engine, platform::SceneObject* parent,
                                    glm::vec2 anchor, glm::vec2 position, float diameter,
                                    platform::Color color, platform::AnimatedView* view) {
    platform::SceneObject* glow =
        MakeTurningNode(engine, "BackLight", parent, anchor, position, diameter);
    // First among its siblings, the glow is drawn behind the parent's other children.
    glow->SetAsFirstSibling();
    for (int i = 0; i < kRays; ++i) {
        platform::SceneObject* ray = platform::MakeUiNode(
            engine, "Ray" + std::to_string(i), glow, {0.5f, 0.5f}, {diameter * 0.09f, diameter});
        // Half a turn is shared out, because each bar reaches out on both sides of the centre: the
        // steps are 22.5 degrees, and a full turn would lay bars 4 to 7 over bars 0 to 3.
        ray->setLocalEulerAngles({0.0f, 0.0f, 180.0f * static_cast<float>(i) / kRays});
        // The corner radius is half the bar's width of 0.09 diameters, which makes the ends fully
        // round. Alpha is scaled from the caller's own, so a faint colour stays faint.
        AddSoftShape(ray, color.WithAlpha(color.a * 0.5f), platform::UiShape::RoundedRect,
                     diameter * 0.045f);
    }
    platform::SceneObject* core =
        platform::MakeUiNode(engine, "Core", glow, {0.5f, 0.5f}, glm::vec2(diameter * 0.55f));
    AddSoftShape(core, color.WithAlpha(color.a * 0.6f), platform::UiShape::Circle);
    auto* effect = glow->AddBehaviour<BackLightRotateEffect>();
    // Set straight after the behaviour is added, because its OnStart reads the view: null there
    // means play at once, not wait.
    effect->view = view;
    effect->objBackLight = glow;
    return glow;
}

void AddBreathing(platform::SceneObject& icon, platform::AnimatedView* view) {
    auto* effect = icon.AddBehaviour<IconButtonEffect>();
    effect->view = view;
    // The icon carries the effect and is also its target, so the effect resets and animates this
    // object's own scale.
    effect->iconEffect = &icon;
}

platform::SceneObject* AddSpinner(platform::Engine& engine, platform::SceneObject* parent,
                                  glm::vec2 anchor, glm::vec2 position, float diameter,
                                  platform::Color color) {
    platform::SceneObject* spinner =
        MakeTurningNode(engine, "Spinner", parent, anchor, position, diameter);
    const float dot = diameter * 0.2f;
    // Keeps the dots inside the diameter: for 100, a dot is 20 wide and its centre lies 40 out, so
    // its outer edge is at 50.
    const float radius = (diameter - dot) * 0.5f;
    for (int i = 0; i < kSpinnerDots; ++i) {
        const float angle = glm::radians(360.0f * static_cast<float>(i) / kSpinnerDots);
        // Counter-clockwise from the top: the dots fade behind the leading one as it turns
        // clockwise, so the turn can be seen.
        const float alpha = 1.0f - 0.8f * static_cast<float>(i) / kSpinnerDots;
        // The minus sign on the sine makes the order counter-clockwise. With radius 40, dot 0 sits
        // at {0, 40} and dot 1, 36 degrees on, at about {-23.5, 32.4}. Alpha falls from 1 at dot 0
        // to 0.28 at dot 9, so the tail never vanishes fully.
        platform::SceneObject* node =
            platform::MakeUiNode(engine, "Dot" + std::to_string(i), spinner, {0.5f, 0.5f},
                                 {dot, dot}, {-radius * std::sin(angle), radius * std::cos(angle)});
        AddSoftShape(node, color.WithAlpha(color.a * alpha), platform::UiShape::Circle);
    }
    auto* rotate = spinner->AddBehaviour<Auto_Rotate>();
    // Auto_Rotate applies this once per frame, so the spinner's pace follows the frame rate: at 30
    // frames a second a turn takes two seconds.
    rotate->speed = kSpinnerDegreesPerFrame;
    rotate->direction = {0.0f, 0.0f, 1.0f};
    return spinner;
}
