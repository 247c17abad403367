#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace platform {
class UiText;
}

namespace parkingjam {

class GameplayHandler;
class LevelFunctionality;

// The revive panel after a pedestrian accident. Its Revive button asks for a rewarded video
// (OfferRevive) and revives only once the video has paid; No Thanks (RewardSkipped) loses the
// level for good. ShowReward is the other way round: a video whose completion ends the level.
class ReviveController : public platform::Behaviour {
  public:
    platform::Ref<GameplayHandler> _gameplayHandler;
    platform::Ref<LevelFunctionality> _levelFunctionality;
    // Where "Video not available at the moment" shows.
    platform::Ref<platform::UiText> toast;

    void ShowReward();
    // Runs the revive 0.05 s later.
    void ReviveReward();
    void RewardSkipped();
    void OfferRevive();

  protected:
    void OnStart() override;

  private:
    void Revive();
    void TakeRefs();
};

}  // namespace parkingjam
