#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/scene/behaviour.h"
#include "tilematch/board/level_template.h"

namespace platform {
class UiGraphic;
class UiImage;
}  // namespace platform

namespace tilematch {

// The star meter: a score from 100 that drains one point a second after `timeA` seconds without
// a triple; each triple adds 3 (never winning a lost star back); a star is lost when the score
// falls below its threshold.
class StarGroup final : public platform::Behaviour {
  public:
    static constexpr float SCORE_MAX = 100.0f;
    // Width of the fill bar in canvas units: star i sits at threshold / 100 × width − width / 2.
    static constexpr float kBarWidth = 573.0f;

    std::vector<platform::UiGraphic*> listStars;
    platform::UiImage* imgProgress = nullptr;
    platform::Color spriteStar_Normal = platform::Color::Hex(0xffc832);
    platform::Color spriteStar_Dark = platform::Color::Hex(0x7d6f86);
    int level = 1;

    int currStar = 3;
    float score = SCORE_MAX;
    float countDownTimeA = 0.0f;
    bool isCountDownTime = false;
    ConfigLevelGame configLevelGame;

    void InitStarGroup(const ConfigLevelGame& config);
    // Advances the meter by dt seconds (the frame tick calls it while playing).
    void Tick(float dt);
    void AddScore();
    [[nodiscard]] int GetCurrStar() const noexcept { return currStar; }
    void Revive_InitStarGroup() {}

  private:
    void OnUpdate() override;
    void LoseStar();
    [[nodiscard]] int Threshold(int index) const;
};

}  // namespace tilematch
