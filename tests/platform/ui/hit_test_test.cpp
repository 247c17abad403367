/*
 * Checks which graphic a screen point hits, and what lets a hit pass through to the graphic below.
 * Canvases and graphics are built in code, a point is sent through the UI system's raycast, and
 * the name of the object found is compared, with an empty name standing for no hit. The cases
 * cover sorting between canvases, nested canvases, groups, text and clipping. The later tests also
 * ask whether a pointer is over a control, which has to agree with the raycast result.
 */
#include <functional>

#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_clip.h"
#include "platform/ui/ui_text.h"
#include "tests/platform/ui/ui_fixture.h"

namespace platform {
namespace {

using HitTestTest = UiTest;

const glm::vec2 kMiddle{270, 480};
const ScreenRect kWhole{0, 0, 540, 960};
// Spans x 170 to 370 and y 380 to 580, so kMiddle is its exact centre.
const ScreenRect kCard{170, 380, 200, 200};

TEST_F(HitTestTest, TopmostGraphicAcrossCanvasesNestedCanvasesAndBlockers) {
    // Made in an order that disagrees with the sorting orders on purpose.
    SceneObject* front = MakeCanvas("front", 10);
    SceneObject* back = MakeCanvas("back", 0);
    MakeImage(back, "back.panel", kWhole);
    MakeImage(back, "back.card", kCard);  // a later sibling: above the panel

    // A nested canvas draws with its parent unless it overrides the sorting.
    SceneObject* nested = CreateUiObject(engine, "front.nested", front);
    nested->GetBehaviour<RectTransform>()->Stretch();
    // If this order counted, -100 would put the badge under the back canvas. It must have no
    // effect until overrideSorting is set further down.
    nested->AddBehaviour<Canvas>()->sortingOrder = -100;
    MakeImage(nested, "front.nested.badge", {250, 460, 40, 40});

    SceneObject* overlay = MakeCanvas("overlay", 20);
    auto* blockerGroup = overlay->AddBehaviour<CanvasGroup>();
    UiImage* blocker = MakeImage(overlay, "overlay.blocker", kWhole);
    blocker->color = Color::Clear();  // invisible blockers still block
    overlay->SetActive(false);

    struct Probe {
        glm::vec2 at;
        const char* expected;
    };
    // The points peel the stack apart: the badge covers only x 250 to 290 and y 460 to 500, so
    // (200, 400) misses it but is inside the card, and (20, 20) is left to the panel alone.
    const Probe open[] = {
        {kMiddle, "front.nested.badge"}, {{200, 400}, "back.card"}, {{20, 20}, "back.panel"}};
    for (const Probe& p : open) {
        EXPECT_EQ(HitName(p.at), p.expected);
    }

    // Overriding the sorting puts the nested canvas below the back canvas.
    nested->GetBehaviour<Canvas>()->overrideSorting = true;
    // Now -100 counts against the back canvas's 0, so the card beats the badge at the same point.
    EXPECT_EQ(HitName(kMiddle), "back.card");
    nested->GetBehaviour<Canvas>()->overrideSorting = false;

    overlay->SetActive(true);
    for (const Probe& p : open) {
        EXPECT_EQ(HitName(p.at), "overlay.blocker");
    }
    // The group sits on the canvas object, yet it lifts the block of the image beneath it, so the
    // setting has to reach descendants.
    blockerGroup->blocksRaycasts = false;
    EXPECT_EQ(HitName(kMiddle), "front.nested.badge");
}

TEST_F(HitTestTest, WhatMakesTheTopGraphicTransparentToHits) {
    struct Case {
        const char* name;
        std::function<void(UiImage&)> change;
        const char* expected;
    };
    const Case cases[] = {
        {"untouched", [](UiImage&) {}, "top"},
        {"object inactive", [](UiImage& i) { i.object().SetActive(false); }, "bottom"},
        {"graphic disabled", [](UiImage& i) { i.setEnabled(false); }, "bottom"},
        {"not a raycast target", [](UiImage& i) { i.raycastTarget = false; }, "bottom"},
        {"group lets hits through",
         [](UiImage& i) { i.object().AddBehaviour<CanvasGroup>()->blocksRaycasts = false; },
         "bottom"},
        {"group not interactable still blocks",
         [](UiImage& i) { i.object().AddBehaviour<CanvasGroup>()->interactable = false; }, "top"},
        {"fully transparent still blocks", [](UiImage& i) { i.color = Color::Clear(); }, "top"},
    };
    for (const Case& c : cases) {
        // A fresh engine for each case keeps one change, such as a disabled graphic or an added
        // group, from leaking into the next.
        Engine local;
        InputSystem& localInput = local.System<InputSystem>();
        (void)localInput;
        UiSystem& localUi = local.System<UiSystem>();
        SceneObject* canvas = CreateCanvasObject(local, "canvas");
        SceneObject* bottom = CreateUiObject(local, "bottom", canvas);
        Place(*bottom->GetBehaviour<RectTransform>(), kCard);
        bottom->AddBehaviour<UiImage>();
        SceneObject* top = CreateUiObject(local, "top", canvas);
        // Both images fill the same rectangle, so the order of the siblings and the change alone
        // decide which one is hit.
        Place(*top->GetBehaviour<RectTransform>(), kCard);
        c.change(*top->AddBehaviour<UiImage>());
        const UiGraphic* hit = localUi.Raycast(kMiddle);
        // A miss is read as an empty name, so it fails the comparison instead of dereferencing
        // null.
        EXPECT_EQ(hit ? hit->object().name() : "", c.expected) << c.name;
    }
}

TEST_F(HitTestTest, TextTakesNoHitsUnlessAsked) {
    SceneObject* canvas = MakeCanvas("canvas");
    MakeImage(canvas, "panel", kWhole);
    SceneObject* label = CreateUiObject(engine, "label", canvas);
    Place(*label->GetBehaviour<RectTransform>(), kCard);
    auto* text = label->AddBehaviour<UiText>();
    text->text = "Play";
    // The label is above the panel here, but text starts out with raycastTarget off.
    EXPECT_EQ(HitName(kMiddle), "panel");
    text->raycastTarget = true;
    EXPECT_EQ(HitName(kMiddle), "label");
}

TEST_F(HitTestTest, ClippedChildrenTakeHitsOnlyInsideTheViewport) {
    SceneObject* canvas = MakeCanvas("canvas");
    UiImage* viewport = MakeImage(canvas, "viewport", {100, 100, 300, 300});
    viewport->object().AddBehaviour<RectClip>();
    // The entry hangs out below the viewport; its stretch is relative to the viewport.
    SceneObject* entry = CreateUiObject(engine, "entry", &viewport->object());
    auto* rect = entry->GetBehaviour<RectTransform>();
    rect->SetAnchors({0, 0}, {1, 0});
    rect->pivot = {0.5f, 1.0f};
    rect->sizeDelta = {0, 200};
    rect->anchoredPosition = {0, 100};  // from 300 to 500 on screen
    entry->AddBehaviour<UiImage>();

    EXPECT_EQ(HitName({250, 350}), "entry");
    // This point is within the entry, which reaches down to 500, but below the viewport's bottom
    // edge at 400. Nothing lies behind it, so the result is empty.
    EXPECT_EQ(HitName({250, 450}), "");
    EXPECT_TRUE(ui.IsPointerOverControl({250, 350}));
    EXPECT_FALSE(ui.IsPointerOverControl({250, 450}));
}

TEST_F(HitTestTest, PointerOverControlFollowsThePrimaryPointer) {
    SceneObject* canvas = MakeCanvas("canvas");
    MakeImage(canvas, "button", kCard);
    Press(kMiddle);
    EXPECT_TRUE(ui.IsPointerOverControl());
    Release(kMiddle);
    // The call without a point must follow the latest press: (10, 10) is outside the button, so
    // the answer has to change from the one before.
    Press({10, 10});
    EXPECT_FALSE(ui.IsPointerOverControl());
}

}  // namespace
}  // namespace platform
