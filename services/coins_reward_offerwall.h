#pragma once

#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_text.h"

// A dialog offering Lot Management cash for a rewarded video. The cash is paid into the progress
// record (and saved) when the video's reward callback fires; a video that never completes pays
// nothing and leaves the offer open.
class CoinsRewardOfferwall : public platform::Behaviour {
  public:
    platform::Ref<platform::SceneObject> OfferWallDialog;
    // The watch-video button; its object's first child marks the offer as unavailable.
    platform::Ref<platform::Button> watchAdButton;
    // The button's attention animation, switched with the button.
    platform::Ref<platform::Behaviour> watchAdButtonAnimator;
    platform::Ref<platform::SceneObject> rewardedPanel;
    platform::Ref<platform::UiText> rewardText;
    bool isTwoXreward = false;
    bool showOneTime = false;
    int coinsToGive = 1000;
    platform::Ref<platform::UiText> cashText;
    platform::Ref<platform::SceneObject> objectToSendMessage;
    std::string messageMethodName;
    int SequenceID = 0;

    // Closes the offer when there is no ad manager.
    void CheckRewardedVideo();
    // The button: asks for a rewarded video paying RewardedVideoCompleted.
    void ShowRewardedVideo();
    void RewardedVideoCompleted();
    void HandleDialogue(bool isTrue);

    // The confirmation text for the current settings.
    [[nodiscard]] std::string RewardMessage() const;

  protected:
    void OnStart() override { CheckRewardedVideo(); }
};
