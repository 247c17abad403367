#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/device.h"
#include "platform/input/input_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_object.h"
#include "platform/ui/ui_system.h"

namespace platform {

// An engine with input and the interface system on a 540x960 screen. Canvases made here have
// scale 1, so canvas units are pixels; Place() positions a canvas child by its screen rectangle.
class UiTest : public ::testing::Test {
  protected:
    UiTest() {
        Device().screenWidth = 540;
        Device().screenHeight = 960;
    }
    ~UiTest() override { ResetDevice(); }

    SceneObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        return CreateCanvasObject(engine, name, sortingOrder);
    }

    // A raycast-target rectangle at a screen rectangle, for a parent whose frame is the canvas.
    UiImage* MakeImage(SceneObject* parent, const std::string& name, ScreenRect at) {
        SceneObject* o = CreateUiObject(engine, name, parent);
        Place(*o->GetBehaviour<RectTransform>(), at);
        return o->AddBehaviour<UiImage>();
    }

    Button* MakeButton(SceneObject* parent, const std::string& name, ScreenRect at,
                       std::vector<std::string>* clicks) {
        UiImage* image = MakeImage(parent, name, at);
        auto* button = image->object().AddBehaviour<Button>();
        button->onClick.AddListener([clicks, name] { clicks->push_back(name); });
        return button;
    }

    static void Place(RectTransform& rect, ScreenRect at) {
        const float screenHeight = static_cast<float>(Device().screenHeight);
        rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 0.0f};
        rect.anchoredPosition = {at.x, screenHeight - at.y - at.height};
        rect.sizeDelta = {at.width, at.height};
    }

    // Name of the object holding the topmost hit graphic, "" for none.
    std::string HitName(glm::vec2 p) const {
        const UiGraphic* hit = ui.Raycast(p);
        return hit ? hit->object().name() : "";
    }

    void Press(glm::vec2 p) {
        input.QueuePointerDown(p);
        engine.StepFrames(1);
    }
    void MoveTo(glm::vec2 p) {
        input.QueuePointerMove(p);
        engine.StepFrames(1);
    }
    void Release(glm::vec2 p) {
        input.QueuePointerUp(p);
        engine.StepFrames(1);
    }
    void Tap(glm::vec2 p) {
        Press(p);
        Release(p);
    }
    // Presses at from, moves to `to` in equal steps (one per frame), and releases there.
    void Drag(glm::vec2 from, glm::vec2 to, int steps) {
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        Release(to);
    }

    Engine engine;
    InputSystem& input = engine.System<InputSystem>();
    UiSystem& ui = engine.System<UiSystem>();
};

}  // namespace platform
