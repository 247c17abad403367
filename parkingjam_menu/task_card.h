#pragma once

#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace platform {
class UiText;
}

class Tarn_MainMenu;

// One of the twenty task cards: locked with its text until the task is achieved in play, then a
// claim button that pays coinsRewardAmount once, then a claimed mark.
class TaskCard : public platform::Behaviour {
  public:
    int indx = 0;
    int coinsRewardAmount = 0;
    platform::Ref<platform::UiText> rewardTxt;
    platform::Ref<platform::UiText> description;
    platform::Ref<platform::SceneObject> claimBtn;
    platform::Ref<platform::SceneObject> claimedBtn;
    platform::Ref<platform::SceneObject> locked;
    std::string desc;
    platform::Ref<Tarn_MainMenu> mainMenu;

    // On every activation.
    void Initialize_Card();
    void GiveReward();

  protected:
    void OnEnable() override { Initialize_Card(); }
    // After the first activation: the reward and the task's text.
    void OnStart() override;

  private:
    [[nodiscard]] bool IndexInRange() const;
};
