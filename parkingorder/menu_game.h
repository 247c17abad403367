#pragma once

#include <string>

#include "platform/scene/behaviour.h"

namespace parkingorder {

// The Parking Order menu's buttons. The back key returns to the compendium's hub.
class MenuGame final : public platform::Behaviour {
  public:
    std::string rateUsLink = "https://play.google.com/store/apps/details?id=com.compendium.puzzles";
    std::string moreGamesLink = "https://play.google.com/store/apps/developer?id=Compendium";

    void NewGame();
    void ContinueGame();
    void QuitGame();
    void RateUs();
    void MoreGames();

  protected:
    void OnEnable() override;
    void OnUpdate() override;
};

}  // namespace parkingorder
