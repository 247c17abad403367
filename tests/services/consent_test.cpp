/*
 * Runs the consent scenes from launch to the splash screen and checks which question the player
 * sees, what is stored and when the game moves on. Registered scene builders create the consent
 * behaviour afresh on each launch, while preferences and the SDK journal last for the whole test,
 * so a second launch shows what was remembered. Timed waits let the simulated SDK answer, and
 * tests then read the scene name, the panel, the stored keys and the journal. A simpler yes/no
 * dialog and its device quality setting are covered at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/consent/consent_sdk.h"
#include "platform/consent/consent_simulation.h"
#include "platform/consent/simulated_consent_form.h"
#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "services/consent_panels.h"
#include "services/consent_script.h"
#include "services/gdpr_consent.h"
#include "services/open_url.h"
#include "tests/services/prefs_fixture.h"
#include "tests/support/engine_fixture.h"

namespace {

using platform::NetworkReachability;
using platform::Prefs;
using platform::consent::ConsentFormChoice;
using platform::consent::ConsentSimulation;
using platform::consent::ConsentSimulationMode;
using platform::consent::ConsentStatus;

// The SDK consent scene, launched as a process would (preferences persist between launches).
class GdprConsentTest : public platform::testing::EngineTest {
  protected:
    GdprConsentTest() {
        platform::consent::ResetConsentSimulation();
        platform::ResetDevice();
        ClearOpenedUrlsForTesting();
        // An empty scene is enough, because the tests look only at whether its name became the
        // active one.
        engine.scenes().Register("SplashScreen", 1, [](platform::Engine&) {});
        // Runs on each load of the scene, so consent then points at the newly created behaviour
        // and not at one from an earlier launch.
        engine.scenes().Register("Consent", 0, [this](platform::Engine& e) {
            consent = e.CreateObject("Consent")->AddBehaviour<GDPRConsent>();
            BuildLocalConsentPanel(e, *consent);
            consent->privacyUrl = "https://example.com/privacy";
            consent->termsAndConditionsUrl = "https://example.com/terms";
        });
    }
    ~GdprConsentTest() override {
        // The simulation and device settings are global and tests change them, so they are
        // restored for whatever test runs next.
        platform::consent::ResetConsentSimulation();
        platform::ResetDevice();
    }

    void Launch() {
        // A failed ASSERT here returns from Launch only; the calling test carries on.
        ASSERT_TRUE(engine.LoadSceneNow("Consent"));
        Frames(1);
    }
    [[nodiscard]] bool PanelShown() const {
        const platform::SceneObject* panel = engine.Find("Local Consent", true);
        // False both when the panel is hidden and when it does not exist, as after moving on to
        // the splash screen.
        return panel && panel->activeSelf();
    }
    [[nodiscard]] const std::string& scene() const { return engine.activeSceneName(); }
    platform::consent::ConsentSdk& sdk() { return platform::consent::ConsentSdk::Of(engine); }
    // Counts exact matches over the whole journal, which spans launches: a count still at 1 after
    // a second launch means no new request was made.
    [[nodiscard]] long Requests(const std::string& request) {
        return std::count(sdk().journal().begin(), sdk().journal().end(), request);
    }

    services_testing::TempPrefs prefs;
    platform::LogCapture log;
    // Null until the first Launch, and meant for use while the consent scene is active.
    GDPRConsent* consent = nullptr;
};

TEST_F(GdprConsentTest, FirstLaunchOnlineWithConsentRequiredShowsTheSdkForm) {
    Launch();
    // Long enough for the update, load and show steps to finish, yet short of the simulated
    // player's answer, so the form is still up.
    Seconds(0.8);
    EXPECT_EQ(Requests("update"), 1);
    EXPECT_EQ(Requests("load form"), 1);
    EXPECT_EQ(Requests("show form"), 1);
    ASSERT_NE(sdk().showingForm(), nullptr);
    EXPECT_EQ(scene(), "Consent");

    Seconds(1.5);  // the player consents
    EXPECT_EQ(sdk().consentStatus(), ConsentStatus::Obtained);
    EXPECT_EQ(scene(), "SplashScreen");
    // An answer given in the SDK form is kept by the SDK; this key is written when the local panel
    // is accepted.
    EXPECT_FALSE(Prefs::HasKey("Consent"));
    EXPECT_TRUE(log.Contains("loaded"));

    Launch();  // the next launch passes straight through
    Frames(10);
    EXPECT_EQ(scene(), "SplashScreen");
    EXPECT_EQ(Requests("update"), 1);
}

TEST_F(GdprConsentTest, NotRequiredShowsTheLocalPanelOnceThenPassesThrough) {
    ConsentSimulation().mode = ConsentSimulationMode::NotRequired;
    Launch();
    Seconds(1);
    EXPECT_EQ(sdk().consentStatus(), ConsentStatus::NotRequired);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(consent->state(), GDPRConsent::State::LocalPanel);
    EXPECT_EQ(scene(), "Consent");

    consent->Accept();
    Frames(10);
    EXPECT_EQ(scene(), "SplashScreen");
    EXPECT_EQ(Prefs::GetInt("Consent"), 1);

    Launch();
    // Still waiting at 0.05 s and gone after a further 0.2 s, so a remembered accept leads on
    // after a short delay without showing the panel.
    Seconds(0.05);
    EXPECT_EQ(scene(), "Consent");
    Seconds(0.2);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(scene(), "SplashScreen");
    EXPECT_EQ(Requests("update"), 1);  // not asked again: the stored status decides
}

TEST_F(GdprConsentTest, OfflineUsesTheLocalPanelWithoutAskingTheSdk) {
    // Set before Launch, because the choice between the SDK and the local panel is made as the
    // scene starts.
    platform::Device().reachability = NetworkReachability::NotReachable;
    Launch();
    Seconds(0.2);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(sdk().journal().empty());
    consent->Accept();
    Frames(10);
    EXPECT_EQ(scene(), "SplashScreen");

    Launch();  // offline again, after an earlier accept: no panel, on after 0.1 s
    Seconds(0.05);
    EXPECT_EQ(scene(), "Consent");
    Seconds(0.2);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(scene(), "SplashScreen");
    EXPECT_TRUE(sdk().journal().empty());
}

TEST_F(GdprConsentTest, DismissedFormBringsTheLocalPanelAndTheFormBack) {
    // Stops the simulation from answering by itself, so the form stays open until the test
    // dismisses it or consents.
    ConsentSimulation().autoChoice = ConsentFormChoice::None;
    Launch();
    Seconds(0.8);
    platform::consent::SimulatedConsentForm* form = sdk().showingForm();
    ASSERT_NE(form, nullptr);
    form->Dismiss();
    Seconds(0.8);
    EXPECT_TRUE(log.Contains("3"));
    EXPECT_TRUE(PanelShown());
    // One load and show from the launch and one more after the dismissal. A dismissal is no
    // answer, so the status remains Required.
    EXPECT_EQ(Requests("load form"), 2);
    EXPECT_EQ(Requests("show form"), 2);
    EXPECT_EQ(sdk().consentStatus(), ConsentStatus::Required);

    // The SDK form, back over the panel, is answered first: consent is settled by it.
    ASSERT_NE(sdk().showingForm(), nullptr);
    sdk().showingForm()->Consent();
    Frames(10);
    EXPECT_EQ(scene(), "SplashScreen");
    EXPECT_FALSE(Prefs::HasKey("Consent"));
}

TEST_F(GdprConsentTest, LocalAcceptWhileTheFormIsBackSettlesOnce) {
    ConsentSimulation().autoChoice = ConsentFormChoice::None;
    Launch();
    Seconds(0.8);
    ASSERT_NE(sdk().showingForm(), nullptr);
    sdk().showingForm()->Dismiss();
    Seconds(0.8);
    ASSERT_TRUE(PanelShown());
    consent->Accept();
    // No frame has run since Accept, so the form is still open and can deliver its answer after
    // consent was already settled.
    ASSERT_NE(sdk().showingForm(), nullptr);
    sdk().showingForm()->Consent();  // a late answer after settling changes nothing more
    Frames(10);
    EXPECT_EQ(scene(), "SplashScreen");
    // The value written by the local accept survives the late SDK answer.
    EXPECT_EQ(Prefs::GetInt("Consent"), 1);
}

struct ErrorCase {
    ConsentSimulationMode mode;
    bool nextSceneAtOnce;  // settled without the panel
    const char* marker;    // diagnostic line of the branch, "" for none
};

class GdprConsentErrorTest : public GdprConsentTest,
                             public ::testing::WithParamInterface<ErrorCase> {};

// Update and show errors settle consent (nothing stored); a form that cannot be had falls back
// to the local panel.
TEST_P(GdprConsentErrorTest, EndsAsItsBranchSays) {
    // The mode must be set before Launch, since the SDK requests begin once the scene is running.
    ConsentSimulation().mode = GetParam().mode;
    Launch();
    Seconds(1);
    // The two endings exclude each other: either the splash screen is active and no panel exists,
    // or the consent scene stays with its panel open. FormLoadError, for example, expects the
    // latter.
    EXPECT_EQ(scene(), GetParam().nextSceneAtOnce ? "SplashScreen" : "Consent");
    EXPECT_EQ(PanelShown(), !GetParam().nextSceneAtOnce);
    EXPECT_FALSE(Prefs::HasKey("Consent"));
    // Tests the first character, so an empty marker skips the log check; the pointer itself must
    // not be null.
    if (*GetParam().marker) {
        EXPECT_TRUE(log.Contains(GetParam().marker));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Branches, GdprConsentErrorTest,
    ::testing::Values(ErrorCase{ConsentSimulationMode::UpdateError, true, ""},
                      ErrorCase{ConsentSimulationMode::FormShowError, true, "loaded"},
                      ErrorCase{ConsentSimulationMode::FormLoadError, false, "A1"},
                      ErrorCase{ConsentSimulationMode::NoForm, false, "1"}));

// The panel's own buttons, as the player taps them.
TEST_F(GdprConsentTest, PanelButtonsOpenTheLinksAndAccept) {
    ConsentSimulation().mode = ConsentSimulationMode::NotRequired;
    Launch();
    Seconds(1);
    ASSERT_TRUE(PanelShown());
    // The ASSERT leaves just this lambda when the object is missing, which keeps Click from
    // running on null. Click calls the button directly, so no pointer position is involved.
    const auto tap = [this](const char* name) {
        platform::SceneObject* object = engine.Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetBehaviour<platform::Button>()->Click();
    };
    tap("Privacy Policy");
    tap("Terms");
    EXPECT_EQ(OpenedUrls(), (std::vector<std::string>{"https://example.com/privacy",
                                                      "https://example.com/terms"}));
    tap("Accept");
    Frames(10);
    EXPECT_EQ(scene(), "SplashScreen");
    EXPECT_EQ(Prefs::GetInt("Consent"), 1);
}

// The plain yes/no dialog.
class ConsentScriptTest : public platform::testing::EngineTest {
  protected:
    ConsentScriptTest() {
        engine.scenes().Register("SplashScreen", 1, [](platform::Engine&) {});
        engine.scenes().Register("Consent", 0, [this](platform::Engine& e) {
            script = e.CreateObject("Consent")->AddBehaviour<ConsentScript>();
            BuildConsentDialog(e, *script);
        });
    }
    void Launch() {
        ASSERT_TRUE(engine.LoadSceneNow("Consent"));
        // Gives the dialog time to appear, or a remembered yes time to move on to the splash
        // screen.
        Seconds(0.6);
    }
    [[nodiscard]] bool DialogShown() const {
        const platform::SceneObject* dialog = engine.Find("Consent Dialog", true);
        return dialog && dialog->activeSelf();
    }

    services_testing::TempPrefs prefs;
    ConsentScript* script = nullptr;
};

// No moves on without settling the question, so the dialog returns on the next launch; Yes stores
// IsFirsttime as 1, and the third launch reaches the splash screen with no click.
TEST_F(ConsentScriptTest, NoAsksAgainNextLaunchYesNeverAgain) {
    Launch();
    ASSERT_TRUE(DialogShown());
    script->No();
    Frames(1);
    EXPECT_EQ(engine.activeSceneName(), "SplashScreen");

    Launch();
    ASSERT_TRUE(DialogShown());
    engine.Find("Yes")->GetBehaviour<platform::Button>()->Click();
    Frames(1);
    EXPECT_EQ(engine.activeSceneName(), "SplashScreen");
    EXPECT_EQ(Prefs::GetInt("IsFirsttime"), 1);

    ASSERT_TRUE(engine.LoadSceneNow("Consent"));
    Seconds(0.6);
    EXPECT_EQ(engine.activeSceneName(), "SplashScreen");
}

TEST(ConsentScriptQualityTest, QualityLevelFollowsDeviceMemory) {
    // Values sit on both sides of each limit: up to 4095 MB gives level 0, 4096 to 6143 gives 1,
    // and 6144 gives 2.
    const std::pair<int, int> cases[] = {{1024, 0}, {4095, 0}, {4096, 1}, {6143, 1}, {6144, 2}};
    platform::Engine engine;
    auto* script = engine.CreateObject("Consent")->AddBehaviour<ConsentScript>();
    for (const auto& [memoryMb, level] : cases) {
        platform::Device().systemMemoryMb = memoryMb;
        script->SetQualitySettingByDefault();
        EXPECT_EQ(platform::Device().qualityLevel, level) << memoryMb << " MB";
    }
    // There is no fixture here to restore the global device, so the test does it itself.
    platform::ResetDevice();
}

}  // namespace
