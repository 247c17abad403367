/*
 * Turns elapsed time and completed triples into a score, a fill bar and a star count.
 * InitStarGroup must run first, as it copies the level's settings and starts the countdown. After
 * that OnUpdate feeds Tick, which drains the score and drops stars, while AddScore raises it. Once
 * the score reaches 0 the countdown flag goes off, and neither of them changes the score until the
 * next InitStarGroup.
 */
#include "tilematch/star_group.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_image.h"
#include "tilematch/config.h"

namespace tilematch {

// An index outside the list gives 0, a threshold the score cannot fall below, so a star without a
// setting is never lost.
int StarGroup::Threshold(int index) const {
    const auto& list = configLevelGame.listScrore_Stars;
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? list[static_cast<std::size_t>(index)]
               : 0;
}

void StarGroup::InitStarGroup(const ConfigLevelGame& config) {
    configLevelGame = config;
    score = SCORE_MAX;
    currStar = 3;
    countDownTimeA = 0.0f;
    isCountDownTime = true;
    for (std::size_t i = 0; i < listStars.size(); ++i) {
        if (auto* rect = listStars[i]->object().GetBehaviour<platform::RectTransform>()) {
            // Entry 0 of the thresholds is skipped: star i uses entry i + 1, matching the star
            // count it stands for. A threshold of 50 gives 286.5 - 286.5 = 0, the middle of the
            // bar.
            const float x = Threshold(static_cast<int>(i) + 1) / 100.0f * kBarWidth - kBarWidth / 2;
            rect->anchoredPosition = {x, rect->anchoredPosition.y};
        }
        listStars[i]->color = spriteStar_Normal;
    }
    if (imgProgress) {
        imgProgress->fillAmount = 1.0f;
    }
}

void StarGroup::OnUpdate() {
    // Time stands still for the meter outside play and during the tutorials, so neither costs the
    // player stars.
    if (Config::gameState != GAME_STATE::PLAYING || Config::CheckTutorial_1(level) ||
        Config::CheckTutorial_2(level) || Config::CheckTutorial_3(level) ||
        Config::CheckTutorial_4(level)) {
        return;
    }
    Tick(platform::Time::deltaTime());
}

void StarGroup::Tick(float dt) {
    // Counts the time since the last triple; draining starts only once it has passed timeA.
    countDownTimeA += dt;
    if (!isCountDownTime || countDownTimeA <= configLevelGame.timeA) {
        return;
    }
    score -= dt * ConfigLevelGame::scoreInterval_Decrease;
    if (score <= 0.0f) {
        score = 0.0f;
        isCountDownTime = false;
    }
    if (imgProgress) {
        imgProgress->fillAmount = score / SCORE_MAX;
    }
    // The score is rounded up before comparing. With a threshold of 60 the star holds at 59.5,
    // which rounds to 60, and goes at 59. One call drops at most one star.
    if (currStar > 0 && Threshold(currStar) > static_cast<int>(std::ceil(score))) {
        LoseStar();
    }
}

void StarGroup::LoseStar() {
    // Lowering the count first makes it the index of the star just lost: going from 3 to 2 picks
    // listStars[2], the third star.
    --currStar;
    if (currStar < 0 || static_cast<std::size_t>(currStar) >= listStars.size()) {
        return;
    }
    platform::UiGraphic* star = listStars[static_cast<std::size_t>(currStar)];
    platform::SceneObject* icon = star->gameObject();
    const platform::Color dark = spriteStar_Dark;
    auto sequence = platform::Tween::Sequence();
    sequence.Insert(0.0f,
                    platform::Tween::Scale(icon, 0.0f, 0.1f).SetEase(platform::Ease::OutQuad));
    sequence.Insert(0.0f, platform::Tween::LocalRotate(
                              icon, {0, 0, platform::Random::Range(90.0f, 180.0f)}, 0.1f));
    // Recoloured at 0.1 seconds, just when the star has shrunk to nothing, so the change of colour
    // is not seen; it then bounces back dark.
    sequence.InsertCallback(0.1f, [star, dark] { star->color = dark; });
    sequence.Insert(
        0.15f,
        platform::Tween::LocalRotate(icon, {0, 0, 0}, 0.2f).SetEase(platform::Ease::OutBounce));
    sequence.Insert(0.15f,
                    platform::Tween::Scale(icon, 1.0f, 0.2f).SetEase(platform::Ease::OutBounce));
    sequence.SetTarget(icon);
}

void StarGroup::AddScore() {
    if (!isCountDownTime) {
        return;
    }
    countDownTimeA = 0.0f;
    score += 3.0f;
    if (score > SCORE_MAX) {
        score = SCORE_MAX;
    } else if (currStar <= 2 && score >= static_cast<float>(Threshold(currStar + 1))) {
        // Holds the score just under the threshold of the star already lost. With 2 stars left and
        // a third threshold of 60, 58.5 + 3 = 61.5 becomes 59.99.
        score = static_cast<float>(Threshold(currStar + 1)) - 0.01f;
    }
    if (imgProgress) {
        platform::UiImage* fill = imgProgress;
        platform::Tween::FillAmount([fill] { return fill->fillAmount; },
                                    [fill](float v) { fill->fillAmount = v; }, score / SCORE_MAX,
                                    0.2f)
            .SetEase(platform::Ease::Linear)
            .SetTarget(fill->gameObject());
    }
}

}  // namespace tilematch
