/*
 * Draws the scenery of a level map and keeps a marker bobbing on it. AppendSection stacks UI
 * strips downward and gives each its index as seed, from which OnPaint derives island positions
 * and the phase of the road. EnableController shows the marker. From then on OnUpdate places it
 * above markerTarget every frame, and does nothing while either reference is unset.
 */
#include "watersort/level_map.h"

#include <cmath>
#include <string>

#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_object.h"

namespace watersort {

void MapSectionGraphic::OnPaint(const platform::UiPaintContext& context) const {
    const platform::ScreenRect r = context.frame.Bounds();
    // Takes fractions of the frame, so the scenery stretches with the section's size.
    auto at = [&](float x, float y) { return glm::vec2(r.x + x * r.width, r.y + y * r.height); };
    auto add = [&](platform::DrawCommand cmd) { context.Add(std::move(cmd)); };
    // Islands first, then the road over them.
    const float shift = static_cast<float>((seed * 37) % 100) / 100.0f;
    for (int i = 0; i < 3; ++i) {
        // The fmod wraps islands pushed past the right side. With seed 1 the shift is 0.37, so
        // island 2 goes from 0.961 to 0.061 and ends at x = 0.111.
        const float x = std::fmod(0.15f + 0.35f * i + shift * 0.3f, 0.9f) + 0.05f;
        const float y = 0.2f + 0.3f * i;
        platform::DrawCommand island;
        island.kind = platform::DrawKind::Ellipse;
        island.center = at(x, y);
        island.size = {r.width * 0.30f, r.height * 0.22f};
        island.color = Shade(platform::Color(0.55f, 0.85f, 0.55f, 0.28f), context);
        add(island);
        platform::DrawCommand tree;
        tree.kind = platform::DrawKind::Ellipse;
        tree.center = at(x + 0.05f, y - 0.04f);
        tree.size = {r.width * 0.07f, r.width * 0.07f};
        tree.color = Shade(platform::Color(0.25f, 0.60f, 0.35f, 0.45f), context);
        add(tree);
    }
    platform::DrawCommand road;
    road.kind = platform::DrawKind::Polyline;
    // One full sine turn over the height: the road leaves at the x where it entered, swinging
    // between 0.14 and 0.86 of the width.
    for (int i = 0; i <= 24; ++i) {
        const float t = static_cast<float>(i) / 24.0f;
        road.points.push_back(at(0.5f + 0.36f * std::sin(t * 6.2832f + seed), t));
    }
    road.lineWidth = 26.0f * context.frame.pixelsPerUnit();
    road.color = Shade(platform::Color(1.0f, 0.93f, 0.75f, 0.30f), context);
    add(road);
    // Copies the finished road, so the stripe follows exactly the same points; added later, it
    // lies on top.
    platform::DrawCommand dashes = road;
    dashes.lineWidth = 5.0f * context.frame.pixelsPerUnit();
    dashes.color = Shade(platform::Color(1, 1, 1, 0.35f), context);
    add(dashes);
}

void LevelMapMaker::AppendSection() {
    const int index = static_cast<int>(sections_.size());
    platform::SceneObject* section =
        platform::CreateUiObject(engine(), "MapSection" + std::to_string(index), &object());
    auto* rect = section->GetBehaviour<platform::RectTransform>();
    rect->anchorMin = {0.0f, 1.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->pivot = {0.5f, 1.0f};
    rect->sizeDelta = {0.0f, kSectionHeight};
    // Anchors and pivot are at the top edge, so offsets run downward: section 2 starts at -480.
    rect->anchoredPosition = {0.0f, -kSectionHeight * index};
    section->AddBehaviour<MapSectionGraphic>()->seed = index;
    sections_.push_back(section);
}

void LevelMapMaker::EnableController() {
    controllerEnabled_ = true;
    if (marker) {
        marker->SetActive(true);
    }
}

void LevelMapMaker::OnUpdate() {
    if (!controllerEnabled_ || !marker || !markerTarget) {
        return;
    }
    // Unscaled time keeps the marker moving when the game's time scale is zero.
    phase_ += platform::Time::unscaledDeltaTime() * 4.0f;
    auto* target = markerTarget->GetBehaviour<platform::RectTransform>();
    auto* own = marker->GetBehaviour<platform::RectTransform>();
    if (target && own) {
        // The anchors are copied too, because an anchored position only means the same place when
        // measured from the same anchors.
        own->anchorMin = target->anchorMin;
        own->anchorMax = target->anchorMax;
        own->anchoredPosition =
            target->anchoredPosition + glm::vec2(0.0f, 62.0f + 6.0f * std::sin(phase_));
    }
}

}  // namespace watersort
