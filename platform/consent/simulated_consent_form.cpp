/*
 * Builds the simulated consent panel and turns one choice on it into a status change and a
 * callback. Open makes the canvas, puts the form behaviour on its root and wires three buttons to
 * Consent, DoNotConsent and Dismiss. OnStart may also start a timed routine that calls the same
 * three methods. All of them end in Close, which acts only once, so a click and the timer can
 * compete without a second callback.
 */
#include "platform/consent/simulated_consent_form.h"

#include <string>
#include <utility>

#include "platform/consent/consent_simulation.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_object.h"
#include "platform/ui/ui_text.h"

namespace platform::consent {
namespace {

// Over the game and over ads.
constexpr int kFormSortingOrder = 31000;

// Relies on CreateUiObject giving the object a RectTransform; the result is used without a null
// check.
SceneObject& Place(SceneObject& parent, std::string name, glm::vec2 anchor, glm::vec2 size,
                   glm::vec2 position) {
    SceneObject* object = CreateUiObject(parent.engine(), std::move(name), &parent);
    object->GetBehaviour<RectTransform>()->AnchorAt(anchor, size, position);
    return *object;
}

UiText& AddText(SceneObject& parent, std::string name, std::string text, float fontSize,
                glm::vec2 anchor, glm::vec2 size, Color color) {
    auto* label = Place(parent, std::move(name), anchor, size, {0.0f, 0.0f}).AddBehaviour<UiText>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    return *label;
}

void AddButton(SceneObject& parent, std::string name, std::string label, glm::vec2 anchor,
               glm::vec2 size, Color color, std::function<void()> onClick) {
    SceneObject& object = Place(parent, std::move(name), anchor, size, {0.0f, 0.0f});
    auto* face = object.AddBehaviour<UiImage>();
    face->shape = UiShape::RoundedRect;
    face->cornerRadius = 14.0f;
    face->color = color;
    object.AddBehaviour<Button>()->onClick.AddListener(std::move(onClick));
    // The caption is a stretched child object, so it follows the size of the button's face.
    SceneObject* text = CreateUiObject(parent.engine(), "Label", &object);
    text->GetBehaviour<RectTransform>()->Stretch();
    auto* caption = text->AddBehaviour<UiText>();
    caption->text = std::move(label);
    caption->fontSize = 24.0f;
    caption->bold = true;
}

}  // namespace

SimulatedConsentForm& SimulatedConsentForm::Open(
    Engine& engine, ConsentSdk& sdk, std::function<void(std::optional<FormError>)> onDismissed) {
    SceneObject* root = CreateCanvasObject(engine, "Consent Form", kFormSortingOrder);
    auto* scaler = root->AddBehaviour<CanvasScaler>();
    // Sizes below are in units of this 540 by 960 reference, so the 480 by 600 panel leaves 30
    // units on each side at that resolution.
    scaler->referenceResolution = {540.0f, 960.0f};
    scaler->matchWidthOrHeight = 0.5f;
    // The behaviour sits on the canvas root, so the object that Close destroys is the root and not
    // a single widget.
    auto* form = root->AddBehaviour<SimulatedConsentForm>(sdk, std::move(onDismissed));

    SceneObject* backdrop = CreateUiObject(engine, "Backdrop", root);
    backdrop->GetBehaviour<RectTransform>()->Stretch();
    backdrop->AddBehaviour<UiImage>()->color = Color{0.0f, 0.0f, 0.0f, 0.6f};
    SceneObject& panel = Place(*root, "Panel", {0.5f, 0.5f}, {480.0f, 600.0f}, {0.0f, 0.0f});
    auto* face = panel.AddBehaviour<UiImage>();
    face->shape = UiShape::RoundedRect;
    face->cornerRadius = 20.0f;
    const Color ink = Color::Hex(0x1F2430);
    AddText(panel, "Title", "Your privacy choices", 32.0f, {0.5f, 0.85f}, {440.0f, 60.0f}, ink)
        .bold = true;
    AddText(panel, "Body",
            "This app and its partners would like to use data from your device to show "
            "personalised ads and measure how they perform.",
            22.0f, {0.5f, 0.58f}, {420.0f, 200.0f}, ink);
    // The button callbacks hold a handle, not a raw pointer, so a click that arrives after the
    // form is gone finds null and does nothing.
    const Ref<SimulatedConsentForm> weak(form);
    const auto choice = [weak](void (SimulatedConsentForm::*pick)()) {
        return [weak, pick] {
            if (SimulatedConsentForm* f = weak.get()) {
                (f->*pick)();
            }
        };
    };
    // The two choice buttons are anchored 0.28 - 0.13 = 0.15 of the 600-unit panel apart, which is
    // 90 units; at 70 units high they keep a gap of 20.
    AddButton(panel, "Consent", "Consent", {0.5f, 0.28f}, {380.0f, 70.0f}, Color::Hex(0x3B6FD8),
              choice(&SimulatedConsentForm::Consent));
    AddButton(panel, "Do not consent", "Do not consent", {0.5f, 0.13f}, {380.0f, 70.0f},
              Color::Hex(0x6B7080), choice(&SimulatedConsentForm::DoNotConsent));
    AddButton(panel, "Close", "X", {0.93f, 0.95f}, {56.0f, 56.0f}, Color::Hex(0x9AA0AE),
              choice(&SimulatedConsentForm::Dismiss));
    return *form;
}

SimulatedConsentForm::SimulatedConsentForm(
    ConsentSdk& sdk, std::function<void(std::optional<FormError>)> onDismissed)
    : sdk_(&sdk), onDismissed_(std::move(onDismissed)) {}

void SimulatedConsentForm::OnStart() {
    // Checked once, at start: with None no timer is started, and setting a choice later does not
    // start one for this form.
    if (ConsentSimulation().autoChoice != ConsentFormChoice::None) {
        StartRoutine(AutoChoice());
    }
}

Routine SimulatedConsentForm::AutoChoice() {
    co_await WaitRealSeconds(ConsentSimulation().autoChoiceDelaySeconds);
    // The choice is read again after the wait, so a change made meanwhile takes effect; a switch
    // to None leaves the form open for a manual choice.
    switch (ConsentSimulation().autoChoice) {
        case ConsentFormChoice::Consent:
            Consent();
            break;
        case ConsentFormChoice::DoNotConsent:
            DoNotConsent();
            break;
        case ConsentFormChoice::Dismiss:
            Dismiss();
            break;
        case ConsentFormChoice::None:
            break;
    }
}

void SimulatedConsentForm::Consent() {
    Close(true);
}

// Stores the same status as Consent, so the saved value tells that the player answered but not
// which answer was given.
void SimulatedConsentForm::DoNotConsent() {
    Close(true);
}

void SimulatedConsentForm::Dismiss() {
    Close(false);
}

// Either choice settles consent: the SDK records that the player has answered.
void SimulatedConsentForm::Close(bool choiceMade) {
    // The first close wins. Later calls must stop here, because onDismissed_ has already been
    // moved out and the object is on its way to destruction.
    if (closed_) {
        return;
    }
    closed_ = true;
    if (choiceMade) {
        // Saved before the callback is posted, so code in onDismissed already reads Obtained.
        sdk_->SetStatus(ConsentStatus::Obtained);
    }
    engine().Destroy(gameObject());
    // Posted through the SDK's pump because this object is being destroyed and could not be relied
    // on to run a routine. The lambda owns the callback and does not touch the form.
    sdk_->Post(0.0f, [callback = std::move(onDismissed_)] {
        if (callback) {
            callback(std::nullopt);
        }
    });
}

}  // namespace platform::consent
