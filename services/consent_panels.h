#pragma once

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

class ConsentScript;
class GDPRConsent;

// The consent scenes' own panels, as overlays of the current scene, hidden until their
// behaviour shows them. Each builder also wires the panel into its behaviour.

// Accept, "Privacy Policy" and "Terms & Conditions", bound to GDPRConsent's Accept,
// PrivacyPolicy and TermsAndConditions; becomes consent.localConsent.
platform::SceneObject& BuildLocalConsentPanel(platform::Engine& engine, GDPRConsent& consent);

// Yes, No and the two links, bound to ConsentScript's Yes, No, openPrivacyPolicy and
// openTermPolicy; becomes script.dialog.
platform::SceneObject& BuildConsentDialog(platform::Engine& engine, ConsentScript& script);
