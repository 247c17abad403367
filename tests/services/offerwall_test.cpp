/*
 * Tests the offer that pays coins for a rewarded video, from opening the dialog to saving the new
 * balance. The fixture builds the dialog by hand and links it to a CoinsRewardOfferwall, while a
 * real MyAdsManager plays simulated ads. Whether a manager exists when the offer starts decides if
 * the dialog is open, so StartManager has to come before MakeOffer. Save data and the reward
 * callback are static and are reset around each test.
 */
#include "services/coins_reward_offerwall.h"

#include <gtest/gtest.h>

#include "platform/ads/ad_simulation.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_object.h"
#include "services/my_ads_manager.h"
#include "services/send_message.h"
#include "shell/progress/tarn_save_load.h"
#include "tests/services/prefs_fixture.h"
#include "tests/support/engine_fixture.h"

namespace {

// Records the messages its object receives.
class MessageRecorder : public platform::Behaviour, public MessageReceiver {
  public:
    // Accepts whatever name arrives and copies it into a string, since the view need not outlive
    // the call.
    bool ReceiveMessage(std::string_view methodName) override {
        messages.emplace_back(methodName);
        return true;
    }
    std::vector<std::string> messages;
};

class OfferwallTest : public platform::testing::EngineTest {
  protected:
    // The prefs member is constructed before this body runs, so the store is already open on a
    // fresh folder. The starting balance of 250 is what the payout tests count from.
    OfferwallTest() {
        platform::ads::ResetAdSimulation();
        SaveData::Instance = std::make_shared<SaveData>();
        SaveData::Instance->Cash = 250;
        MyAdsManager::onRewardedVideoCompleteEvent = nullptr;
    }
    // Both statics outlive the fixture, so they are cleared here to keep a callback or balance
    // from reaching the next test.
    ~OfferwallTest() override {
        SaveData::Instance.reset();
        MyAdsManager::onRewardedVideoCompleteEvent = nullptr;
    }

    // The dialog as a scene lays it out: dialog, button with its unavailable marker, a
    // confirmation panel with its text, the cash display and a receiver.
    CoinsRewardOfferwall& MakeOffer() {
        platform::SceneObject* canvas = platform::CreateCanvasObject(engine, "Canvas");
        platform::SceneObject* dialog = platform::CreateUiObject(engine, "Dialog", canvas);
        platform::SceneObject* buttonObject = platform::CreateUiObject(engine, "Watch", dialog);
        auto* button = buttonObject->AddBehaviour<platform::Button>();
        // Has to be the first child of the button, because a test looks the marker up as child 0.
        platform::CreateUiObject(engine, "Unavailable", buttonObject)->SetActive(false);
        platform::SceneObject* panel = platform::CreateUiObject(engine, "Rewarded", canvas);
        panel->SetActive(false);
        auto* rewardText =
            platform::CreateUiObject(engine, "Text", panel)->AddBehaviour<platform::UiText>();
        auto* cashText =
            platform::CreateUiObject(engine, "Cash", canvas)->AddBehaviour<platform::UiText>();
        recorder = Make("Receiver")->AddBehaviour<MessageRecorder>();

        auto* offer = Make("Offer")->AddBehaviour<CoinsRewardOfferwall>();
        offer->OfferWallDialog = dialog;
        offer->watchAdButton = button;
        offer->rewardedPanel = panel;
        offer->rewardText = rewardText;
        offer->cashText = cashText;
        offer->objectToSendMessage = recorder->gameObject();
        offer->messageMethodName = "OnCashGranted";
        // The first frame starts the offer, so its fields must be assigned before this line.
        Frames(1);
        return *offer;
    }
    void StartManager() {
        Make("Ads")->AddBehaviour<MyAdsManager>();
        // Covers the two second delay before the manager's first loads and leaves 0.7 seconds for
        // them to arrive.
        Seconds(2.7);
    }

    services_testing::TempPrefs prefs;
    MessageRecorder* recorder = nullptr;
};

TEST_F(OfferwallTest, WithoutAnAdManagerTheOfferIsClosed) {
    CoinsRewardOfferwall& offer = MakeOffer();
    EXPECT_FALSE(offer.OfferWallDialog->activeSelf());
    EXPECT_FALSE(offer.watchAdButton->interactable());
    EXPECT_TRUE(offer.watchAdButton->object().child(0)->activeSelf());
}

TEST_F(OfferwallTest, WatchedVideoPaysTheCashSavesAndConfirms) {
    StartManager();
    CoinsRewardOfferwall& offer = MakeOffer();
    EXPECT_TRUE(offer.OfferWallDialog->activeSelf());
    offer.ShowRewardedVideo();
    Seconds(10);

    // The balance of 250 plus the reward of 1000.
    EXPECT_EQ(SaveData::Instance->Cash, 1250);
    // Zeroing the value in memory first means that 1250 can come back only from the saved
    // progress.
    SaveData::Instance->Cash = 0;
    Tarn_SaveLoad::ReloadProgress();
    EXPECT_EQ(SaveData::Instance->Cash, 1250);
    EXPECT_EQ(offer.cashText->text, "1250");
    EXPECT_TRUE(offer.rewardedPanel->activeSelf());
    EXPECT_EQ(offer.rewardText->text, "Congrats! You have got 1000 Coins.");
    EXPECT_FALSE(offer.OfferWallDialog->activeSelf());
    EXPECT_FALSE(offer.watchAdButton->interactable());
    EXPECT_EQ(recorder->messages, std::vector<std::string>{"OnCashGranted"});
}

TEST_F(OfferwallTest, VideoThatNeverCompletesPaysNothing) {
    // Set before the manager starts, so its first loads find no ad. No video completes, the
    // balance stays at 250 and the offer remains open.
    platform::ads::AdSimulation().mode = platform::ads::AdSimulationMode::NoFill;
    StartManager();
    CoinsRewardOfferwall& offer = MakeOffer();
    offer.ShowRewardedVideo();
    Seconds(10);
    EXPECT_EQ(SaveData::Instance->Cash, 250);
    EXPECT_TRUE(offer.OfferWallDialog->activeSelf());
}

// Checks only the wording, so neither a manager nor a video is needed.
TEST_F(OfferwallTest, DoubledRewardHasItsOwnText) {
    CoinsRewardOfferwall& offer = MakeOffer();
    offer.isTwoXreward = true;
    EXPECT_EQ(offer.RewardMessage(), "Congrats! You have got 2X Reward");
}

}  // namespace
