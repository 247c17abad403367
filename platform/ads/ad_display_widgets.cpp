/*
 * Puts visible controls on a simulated full-screen ad and keeps them matched to its state. Build
 * creates the backdrop, the clickable card, the labels and the buttons on the display's object,
 * then adds the behaviour that remembers the parts that change. Clicks travel to the display
 * through a checked reference, while Refresh only reads from it, so the display alone decides when
 * skipping and closing are offered.
 */
#include "platform/ads/ad_display_widgets.h"

#include <string>

#include "platform/ads/simple_widgets.h"
#include "platform/ads/simulated_ad_display.h"

namespace platform::ads {
namespace {

const char* Title(AdDisplayKind kind) {
    switch (kind) {
        case AdDisplayKind::Interstitial:
            return "Simulated interstitial";
        case AdDisplayKind::Rewarded:
            return "Simulated rewarded video";
        case AdDisplayKind::AppOpen:
            return "Simulated app-open ad";
    }
    // Reached only by a value outside the named kinds; it keeps every path returning a string.
    return "Simulated ad";
}

}  // namespace

void AdDisplayWidgets::Build(SimulatedAdDisplay& display) {
    SceneObject& root = display.object();
    AddBackdrop(root, Color{0.04f, 0.04f, 0.07f, 0.96f});
    // Any network name other than "primary" gets the second colour.
    const Color cardColor =
        display.network() == "primary" ? Color::Hex(0x3B6FD8) : Color::Hex(0xE8833A);
    UiImage& card = AddPanel(root, "Ad", {{0.5f, 0.5f}, {440.0f, 560.0f}, {0.0f, 0.0f}}, cardColor);
    SimulatedAdDisplay* target = &display;
    // The click handlers copy this reference and look it up at each click, so a click after the
    // display has gone does nothing.
    const Ref<SimulatedAdDisplay> weak(target);
    auto& tap = *card.object().AddBehaviour<Button>();
    tap.onClick.AddListener([weak] {
        if (SimulatedAdDisplay* d = weak.get()) {
            d->Click();
        }
    });
    AddText(card.object(), "Title", Title(display.kind()), 34.0f,
            {{0.5f, 0.6f}, {400.0f, 60.0f}, {0.0f, 0.0f}})
        .bold = true;
    AddText(card.object(), "Network", display.network() + " network", 22.0f,
            {{0.5f, 0.45f}, {400.0f, 40.0f}, {0.0f, 0.0f}});

    // Placed on the root, not on a button, because it switches the skip and close objects off and
    // on and has to keep updating meanwhile.
    auto* widgets = root.AddBehaviour<AdDisplayWidgets>();
    widgets->display_ = weak;
    widgets->countdown_ =
        &AddText(root, "Countdown", "", 26.0f, {{0.5f, 1.0f}, {400.0f, 50.0f}, {0.0f, -70.0f}});
    widgets->skip_ =
        &AddButton(root, "Skip", "Skip", {{0.5f, 0.0f}, {200.0f, 70.0f}, {0.0f, 30.0f}},
                   Color::Hex(0x555A66),
                   [weak] {
                       if (SimulatedAdDisplay* d = weak.get()) {
                           d->Skip();
                       }
                   })
             .object();
    widgets->close_ =
        &AddButton(root, "Close", "X", {{1.0f, 1.0f}, {80.0f, 80.0f}, {-20.0f, -20.0f}},
                   Color::Hex(0x222630),
                   [weak] {
                       if (SimulatedAdDisplay* d = weak.get()) {
                           d->Close();
                       }
                   })
             .object();
    // Applies the current state at once; otherwise the countdown would stay blank and both buttons
    // would keep their initial visibility until the first late update.
    widgets->Refresh();
}

void AdDisplayWidgets::Refresh() {
    const SimulatedAdDisplay* display = display_.get();
    if (!display) {
        return;
    }
    if (SceneObject* skip = skip_.get()) {
        skip->SetActive(display->canSkip());
    }
    if (SceneObject* close = close_.get()) {
        close->SetActive(display->canClose());
    }
    if (UiText* text = countdown_.get()) {
        const int left = display->secondsLeft();
        // A rewarded ad goes from "Reward in 1" to "Reward earned" at zero; the other kinds go
        // from "Close in 1" to an empty text.
        if (display->kind() == AdDisplayKind::Rewarded) {
            text->text = left > 0 ? "Reward in " + std::to_string(left) : "Reward earned";
        } else {
            text->text = left > 0 ? "Close in " + std::to_string(left) : "";
        }
    }
}

}  // namespace platform::ads
