/*
 * Takes the consent SDK through its simulated flow: update the status, load a form, show it,
 * answer it. The fixture sets the simulation and opens a preference store in a temporary folder,
 * and both are shared global state that has to be put back afterwards. Nothing answers at once, so
 * the tests advance the engine by frames or seconds between a request and its check.
 */
#include "platform/consent/consent_sdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/consent/consent_simulation.h"
#include "platform/consent/simulated_consent_form.h"
#include "platform/core/key_value_store.h"
#include "tests/platform/core/temp_folder.h"
#include "tests/support/engine_fixture.h"

namespace platform::consent {
namespace {

class ConsentSdkTest : public testing::EngineTest {
  protected:
    ConsentSdkTest() {
        ResetConsentSimulation();
        // Set after the reset, which would otherwise undo it. With no automatic answer, a form
        // stays open until the test presses something.
        ConsentSimulation().autoChoice = ConsentFormChoice::None;
        Prefs::Open(folder_ / "prefs.sqlite");
    }
    ~ConsentSdkTest() override {
        // The store is closed here because the members, and with them the temporary folder, are
        // destroyed only after this body has run.
        Prefs::Close();
        ResetConsentSimulation();
    }

    ConsentSdk& sdk() { return ConsentSdk::Of(engine); }
    std::optional<FormError> UpdateNow() {
        std::optional<FormError> result;
        sdk().Update({}, [&](std::optional<FormError> error) { result = std::move(error); });
        // The callback writes to a local of this function, so the simulated answer has to arrive
        // within these 0.4 s. An empty result stands for an update that reported no error.
        Seconds(0.4);
        return result;
    }
    std::shared_ptr<ConsentForm> LoadFormNow() {
        std::shared_ptr<ConsentForm> result;
        // The error is ignored, so a failed load shows up as a null form.
        sdk().LoadForm([&](std::shared_ptr<ConsentForm> form, std::optional<FormError>) {
            result = std::move(form);
        });
        Seconds(0.4);
        return result;
    }

    testing::TempFolder folder_;
};

TEST_F(ConsentSdkTest, UpdateSetsTheStatusAndFormAvailabilityByRegion) {
    struct Case {
        ConsentSimulationMode mode;
        bool error;
        ConsentStatus status;
        bool formAvailable;
    };
    const Case cases[] = {
        {ConsentSimulationMode::Required, false, ConsentStatus::Required, true},
        {ConsentSimulationMode::NotRequired, false, ConsentStatus::NotRequired, false},
        {ConsentSimulationMode::NoForm, false, ConsentStatus::Required, false},
        {ConsentSimulationMode::UpdateError, true, ConsentStatus::Unknown, false},
    };
    for (const Case& c : cases) {
        // The status is kept in the preferences, so without this one case would start from the
        // status the last one left.
        Prefs::DeleteAll();
        ConsentSimulation().mode = c.mode;
        const std::optional<FormError> error = UpdateNow();
        EXPECT_EQ(error.has_value(), c.error);
        EXPECT_EQ(sdk().consentStatus(), c.status);
        if (!c.error) {
            EXPECT_EQ(sdk().IsConsentFormAvailable(), c.formAvailable);
        }
    }
}

TEST_F(ConsentSdkTest, AChoiceObtainsConsentAndIsKeptAcrossLaunches) {
    // Agreeing and refusing both end in Obtained: the status says that the player has chosen, not
    // what was chosen.
    for (const bool consents : {true, false}) {
        Prefs::DeleteAll();
        ASSERT_FALSE(UpdateNow());
        auto form = LoadFormNow();
        ASSERT_TRUE(form);
        bool dismissed = false;
        form->Show([&](std::optional<FormError> error) { dismissed = !error; });
        // The form is looked for one frame after Show, not straight away; closing it is likewise
        // given two frames below.
        Frames(1);
        ASSERT_NE(sdk().showingForm(), nullptr);
        if (consents) {
            sdk().showingForm()->Consent();
        } else {
            sdk().showingForm()->DoNotConsent();
        }
        Frames(2);
        EXPECT_TRUE(dismissed);
        EXPECT_EQ(sdk().showingForm(), nullptr);
        EXPECT_EQ(engine.Find("Consent Form"), nullptr);
        EXPECT_EQ(sdk().consentStatus(), ConsentStatus::Obtained);
        // Another launch: the stored status is read back, and a new update keeps it.
        EXPECT_EQ(Prefs::GetInt(ConsentSdk::kStatusKey), static_cast<int>(ConsentStatus::Obtained));
        ASSERT_FALSE(UpdateNow());
        EXPECT_EQ(sdk().consentStatus(), ConsentStatus::Obtained);
    }
}

TEST_F(ConsentSdkTest, DismissingLeavesTheStatusAndAFormShowsOnce) {
    ASSERT_FALSE(UpdateNow());
    auto form = LoadFormNow();
    std::vector<std::string> seen;
    form->Show([&](std::optional<FormError> e) { seen.push_back(e ? e->message : "dismissed"); });
    Frames(1);
    sdk().showingForm()->Dismiss();
    // The second Show on the same form must not open it again. It reports an error through its own
    // callback, after the dismissal of the first.
    form->Show([&](std::optional<FormError> e) { seen.push_back(e ? e->message : "dismissed"); });
    Frames(2);
    EXPECT_EQ(sdk().consentStatus(), ConsentStatus::Required);
    EXPECT_EQ(seen, (std::vector<std::string>{"dismissed", "The form has already been shown."}));
}

TEST_F(ConsentSdkTest, FormFailuresAreReported) {
    ConsentSimulation().mode = ConsentSimulationMode::FormLoadError;
    ASSERT_FALSE(UpdateNow());
    EXPECT_FALSE(LoadFormNow());

    // Only the mode changes here. The form is loaded without another update, as the one above had
    // succeeded, and this time the failure comes from Show.
    ConsentSimulation().mode = ConsentSimulationMode::FormShowError;
    auto form = LoadFormNow();
    ASSERT_TRUE(form);
    std::optional<FormError> shown;
    form->Show([&](std::optional<FormError> e) { shown = std::move(e); });
    Frames(2);
    ASSERT_TRUE(shown);
    EXPECT_EQ(sdk().showingForm(), nullptr);
}

TEST_F(ConsentSdkTest, SimulatedPlayerAnswersAfterTheDelay) {
    ConsentSimulation().autoChoice = ConsentFormChoice::Consent;
    ASSERT_FALSE(UpdateNow());
    auto form = LoadFormNow();
    form->Show({});
    // Time counts from Show: the form is still open at 0.9 s and answered by 1.1 s, so the
    // simulated delay must end between the two.
    Seconds(0.9);
    EXPECT_NE(sdk().showingForm(), nullptr);
    Seconds(0.2);
    EXPECT_EQ(sdk().showingForm(), nullptr);
    EXPECT_EQ(sdk().consentStatus(), ConsentStatus::Obtained);
}

}  // namespace
}  // namespace platform::consent
