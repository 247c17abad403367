/*
 * Runs a rewarded-video offer from button to payout. ShowRewardedVideo hands the ad manager a
 * callback, and that callback closes the offer, pays and saves the cash, then updates the label,
 * the reward panel and the message target. Widget handles are checked one by one, so an unset one
 * skips only its own step.
 */
#include "services/coins_reward_offerwall.h"

#include "services/my_ads_manager.h"
#include "services/send_message.h"
#include "services/while_alive.h"
#include "shell/progress/save_data.h"
#include "shell/progress/tarn_save_load.h"

void CoinsRewardOfferwall::CheckRewardedVideo() {
    // Only ever closes: with a manager present the widgets stay as they are.
    if (!MyAdsManager::Instance()) {
        HandleDialogue(false);
    }
}

void CoinsRewardOfferwall::HandleDialogue(bool isTrue) {
    if (platform::SceneObject* dialog = OfferWallDialog.get()) {
        dialog->SetActive(isTrue);
    }
    if (platform::Button* button = watchAdButton.get()) {
        button->setInteractable(isTrue);
        if (button->object().childCount() > 0) {
            button->object().child(0)->SetActive(!isTrue);
        }
    }
    if (platform::Behaviour* animator = watchAdButtonAnimator.get()) {
        animator->setEnabled(isTrue);
    }
}

void CoinsRewardOfferwall::ShowRewardedVideo() {
    if (MyAdsManager* manager = MyAdsManager::Instance()) {
        // The callback captures this and may come after the object is gone, hence the WhileAlive
        // wrapper.
        manager->ShowRewardedVideo(WhileAlive(*this, [this] { RewardedVideoCompleted(); }));
    }
}

std::string CoinsRewardOfferwall::RewardMessage() const {
    // The flag changes the wording only; the payment is coinsToGive either way.
    return isTwoXreward ? "Congrats! You have got 2X Reward"
                        : "Congrats! You have got " + std::to_string(coinsToGive) + " Coins.";
}

void CoinsRewardOfferwall::RewardedVideoCompleted() {
    if (platform::SceneObject* dialog = OfferWallDialog.get()) {
        dialog->SetActive(false);
    }
    if (platform::Button* button = watchAdButton.get()) {
        button->setInteractable(false);
    }
    if (platform::Behaviour* animator = watchAdButtonAnimator.get()) {
        animator->setEnabled(false);
    }
    // Must come before SaveData::Instance is dereferenced on the next line.
    Tarn_SaveLoad::EnsureProgressExists();
    SaveData::Instance->Cash += coinsToGive;
    Tarn_SaveLoad::SaveProgress();
    if (platform::UiText* cash = cashText.get()) {
        cash->text = std::to_string(SaveData::Instance->Cash);
    }
    if (platform::SceneObject* panel = rewardedPanel.get()) {
        panel->SetActive(true);
        if (platform::UiText* text = rewardText.get()) {
            text->text = RewardMessage();
        }
    }
    // Sent after the payment is saved, so the receiver finds the new total already in the record.
    if (platform::SceneObject* target = objectToSendMessage.get()) {
        SendMessage(*target, messageMethodName);
    }
    if (!showOneTime) {
        CheckRewardedVideo();
    }
}
