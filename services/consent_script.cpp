/*
 * Asks for consent shortly after the scene starts, then loads the splash scene. Only Yes stores an
 * answer; after No the question returns the next time this scene starts.
 */
#include "services/consent_script.h"

#include "platform/core/device.h"
#include "platform/core/key_value_store.h"
#include "platform/scene/engine.h"
#include "services/open_url.h"

void ConsentScript::OnStart() {
    StartRoutine(AskAfterAMoment());
}

platform::Routine ConsentScript::AskAfterAMoment() {
    co_await platform::WaitSeconds(0.5f);
    if (platform::Prefs::GetInt("IsFirsttime", 0) != 0) {
        // No doubles as the way onward for a player who has already agreed: it writes nothing, so
        // the stored 1 stays.
        No();
    } else if (platform::SceneObject* panel = dialog.get()) {
        panel->SetActive(true);
    }
}

void ConsentScript::HideDialog() {
    if (platform::SceneObject* panel = dialog.get()) {
        panel->SetActive(false);
    }
}

void ConsentScript::Yes() {
    platform::Prefs::SetInt("IsFirsttime", 1);
    // Saved before the scene change is requested, so the answer does not depend on what follows.
    platform::Prefs::Save();
    HideDialog();
    engine().LoadScene(SplashScreen);
}

void ConsentScript::No() {
    HideDialog();
    engine().LoadScene(SplashScreen);
}

void ConsentScript::openPrivacyPolicy() {
    OpenUrl(PrivacyPolicyLink);
}

void ConsentScript::openTermPolicy() {
    OpenUrl(TermConditionsLink);
}

int ConsentScript::QualityLevelForMemory(int systemMemoryMb) noexcept {
    // The limits are inclusive: 4095 gives 0, 4096 gives 1 and 6144 gives 2.
    if (systemMemoryMb <= 4095) {
        return 0;
    }
    return systemMemoryMb <= 6143 ? 1 : 2;
}

void ConsentScript::SetQualitySettingByDefault() {
    platform::Device().qualityLevel = QualityLevelForMemory(platform::Device().systemMemoryMb);
}
