/*
 * Builds two consent dialogs in code, one for GDPRConsent and one for ConsentScript. Both go
 * through MakeDialog, which lays out a hidden overlay canvas and hands back its face, and each
 * builder then adds its own buttons there. Clicks run methods of the behaviour passed in, and that
 * behaviour also receives the dialog's root, through which the panel can be shown.
 */
#include "services/consent_panels.h"

#include <string>

#include "platform/ads/simple_widgets.h"
#include "platform/scene/engine.h"
#include "services/consent_script.h"
#include "services/gdpr_consent.h"

namespace {

using platform::Color;
using platform::ads::AddBackdrop;
using platform::ads::AddButton;
using platform::ads::AddPanel;
using platform::ads::AddText;
using platform::ads::WidgetPlace;

constexpr int kConsentPanelSortingOrder = 20000;
const Color kInk = Color::Hex(0x1F2430);
const Color kAction = Color::Hex(0x3B6FD8);
// Also the colour of the No button, so a change here reaches more than the policy links.
const Color kLink = Color::Hex(0x6B7080);

// A call of `method` on the behaviour while it lives.
template <class T>
auto Bound(T& behaviour, void (T::*method)()) {
    // The click holds a Ref instead of the reference itself, so a button that outlives its
    // behaviour does nothing when pressed. T is deduced from both arguments, so the method has to
    // be declared in the behaviour's own class, not inherited from a base.
    return [target = platform::Ref<T>(&behaviour), method] {
        if (T* live = target.get()) {
            (live->*method)();
        }
    };
}

// The panel face with its title and text; answers the face to add buttons to.
platform::SceneObject& MakeDialog(platform::Engine& engine, const char* name, const char* title,
                                  const char* body) {
    platform::SceneObject& root =
        platform::ads::MakeOverlayCanvas(engine, name, kConsentPanelSortingOrder);
    AddBackdrop(root, Color{0.0f, 0.0f, 0.0f, 0.6f});
    platform::UiImage& face =
        AddPanel(root, "Panel", {{0.5f, 0.5f}, {480.0f, 640.0f}, {0.0f, 0.0f}}, Color::White());
    AddText(face.object(), "Title", title, 32.0f, {{0.5f, 0.88f}, {440.0f, 60.0f}, {0.0f, 0.0f}},
            kInk)
        .bold = true;
    AddText(face.object(), "Body", body, 22.0f, {{0.5f, 0.66f}, {420.0f, 200.0f}, {0.0f, 0.0f}},
            kInk);
    // Hidden before the callers add their buttons; those hang below this root, so they stay hidden
    // with it until it is activated.
    root.SetActive(false);
    return face.object();
}

}  // namespace

// Each call creates a new canvas and points localConsent at it. The panel comes back inactive.
platform::SceneObject& BuildLocalConsentPanel(platform::Engine& engine, GDPRConsent& consent) {
    platform::SceneObject& face =
        MakeDialog(engine, "Local Consent", "Before you play",
                   "We and our partners use data from your device to show ads and to improve the "
                   "games. Read how in our privacy policy and terms.");
    AddButton(face, "Accept", "Accept", {{0.5f, 0.36f}, {380.0f, 72.0f}, {0.0f, 0.0f}}, kAction,
              Bound(consent, &GDPRConsent::Accept));
    AddButton(face, "Privacy Policy", "Privacy Policy",
              {{0.5f, 0.21f}, {380.0f, 60.0f}, {0.0f, 0.0f}}, kLink,
              Bound(consent, &GDPRConsent::PrivacyPolicy));
    AddButton(face, "Terms", "Terms & Conditions", {{0.5f, 0.09f}, {380.0f, 60.0f}, {0.0f, 0.0f}},
              kLink, Bound(consent, &GDPRConsent::TermsAndConditions));
    // MakeDialog answers the face, not the canvas, so the object to switch on and off is fetched
    // by climbing to the top of the hierarchy.
    platform::SceneObject* root = face.root();
    consent.localConsent = root;
    return *root;
}

platform::SceneObject& BuildConsentDialog(platform::Engine& engine, ConsentScript& script) {
    platform::SceneObject& face =
        MakeDialog(engine, "Consent Dialog", "Can we use your data?",
                   "We would like to use data from your device to show ads that suit you. You can "
                   "read our privacy policy and terms first.");
    // Yes and No share one row: centres 200 apart and widths of 180 leave a gap of 20, and
    // together they span 380, the width of the buttons below.
    AddButton(face, "Yes", "Yes", {{0.5f, 0.36f}, {180.0f, 72.0f}, {-100.0f, 0.0f}}, kAction,
              Bound(script, &ConsentScript::Yes));
    AddButton(face, "No", "No", {{0.5f, 0.36f}, {180.0f, 72.0f}, {100.0f, 0.0f}}, kLink,
              Bound(script, &ConsentScript::No));
    AddButton(face, "Privacy Policy", "Privacy Policy",
              {{0.5f, 0.21f}, {380.0f, 60.0f}, {0.0f, 0.0f}}, kLink,
              Bound(script, &ConsentScript::openPrivacyPolicy));
    AddButton(face, "Terms", "Terms & Conditions", {{0.5f, 0.09f}, {380.0f, 60.0f}, {0.0f, 0.0f}},
              kLink, Bound(script, &ConsentScript::openTermPolicy));
    platform::SceneObject* root = face.root();
    // The script gets the whole canvas, so toggling dialog takes the backdrop along with the face.
    script.dialog = root;
    return *root;
}
