/*
 * Drives the gameplay screen: it fills the labels from saved values at start, counts moves, and
 * turns button presses into scene loads, time scale changes and saved progress. The move count
 * lives in _countStep and crosses a restart through SaveData_New, while level and score go through
 * Prefs. A win runs GameComplete and, after a delay, ShowComplete; moving on runs through
 * SkipLevel, which leaving_ limits to one pass.
 */
#include "parkingorder/ui_controller.h"

#include "parkingorder/compendium_calls.h"
#include "parkingorder/game_manager_parking_order.h"
#include "parkingorder/parking_order_progress.h"
#include "parkingorder/save_data_new.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/key_value_store.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_text.h"
#include "shell/progress/colour_blind_mode.h"

namespace parkingorder {

namespace {
platform::Ref<UIController> instance;

constexpr float kPausedTimeScale = 0.01f;
constexpr float kCompletePanelDelay = 1.0f;

void SetText(const platform::Ref<platform::UiText>& text, const std::string& value) {
    if (text) {
        text->text = value;
    }
}

void SetShown(const platform::Ref<platform::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// The level number stays 0-based here: the level shown as "Level 1" reports
// "parking_order_level_0_started".
std::string EventName(int level, const char* what) {
    return "parking_order_level_" + std::to_string(level) + "_" + what;
}
}  // namespace

// Creates nothing, unlike SaveData_New::Instance: the result is null until OnStart has run, so
// callers must check it.
UIController* UIController::Instance() {
    return instance.get();
}

std::string UIController::StepText(int countStep) {
    return std::to_string(countStep) + "/" + std::to_string(kMoveTarget) + " Moves";
}

void UIController::OnStart() {
    // PauseGame leaves the scale at 0.01 and Reset does not restore it, so a restart from the
    // pause relies on this line.
    platform::Time::setTimeScale(1.0f);
    instance = this;
    level = platform::Prefs::GetInt(kLevelKey, 0);
    SetShown(tutorialPanel, level == 0);
    // After a Reset at 12 moves the count resumes at 12; SkipLevel zeroes the carried value, so a
    // new level starts from 0.
    _countStep = SaveData_New::Instance()->stepMove;
    const std::string label = "Level " + std::to_string(level + 1);
    SetText(txtLevelIntro, label);
    SetText(txtLevel, label);
    SetText(txtScore, "score " + std::to_string(platform::Prefs::GetInt(kScoreKey, 0)));
    SetText(txtStep, StepText(_countStep));
    if (animToggle) {
        // Set silently, because OnOffAnim flips the setting instead of storing the toggle's value:
        // a notification reaching it would invert what was just read.
        animToggle->SetIsOnWithoutNotify(SaveData_New::Instance()->showAnim);
    }
    if (colourBlindToggle) {
        // A notification reaching SwitchColourBlindMode would reload the scene during its own
        // start.
        colourBlindToggle->SetIsOnWithoutNotify(ColourBlindMode::IsOn());
    }
    SendEvent(EventName(level, "started"), "started");

    const GameManager_ParkingOrder* manager = GameManager_ParkingOrder::Instance();
    // Runs last so that it can hide the tutorial that level 0 has just shown and put the message
    // in its place.
    if (manager && !manager->loadError().empty()) {
        SetShown(tutorialPanel, false);
        SetText(txtMessage, "Level " + std::to_string(level + 1) +
                                " could not be loaded.\nPlease go back to the menu.");
        SetShown(messagePanel, true);
    }
}

void UIController::OnUpdate() {
    if (platform::Input::GetBackKeyDown()) {
        engine().LoadScene("menu");
    }
}

void UIController::ChangeMove() {
    ++_countStep;
    SetText(txtStep, StepText(_countStep));
}

void UIController::GameComplete() {
    if (backgroundMusic) {
        backgroundMusic->Stop();
    }
    platform::Audio::PlayOneShot("win");
    SetShown(completeParticles, true);
    Invoke("ShowComplete", kCompletePanelDelay, [this] { ShowComplete(); });
}

void UIController::ShowComplete() {
    SendEvent(EventName(level, "completed"), "completed");
    SetText(txtCompleteMoves,
            "Solved in " + std::to_string(_countStep) + (_countStep == 1 ? " move" : " moves"));
    SetShown(completePanel, true);
}

void UIController::OnOffAnim() {
    SaveData_New::Instance()->SwitchAnim();
}

void UIController::SwitchColourBlindMode(bool on) {
    ColourBlindMode::Set(on);
    // Cars and bays take their colours and symbols when built: the level starts again with them.
    Reset();
}

void UIController::Reset() {
    // Must come before the reload, since the new scene's OnStart reads the count back from here.
    SaveData_New::Instance()->stepMove = _countStep;
    engine().ReloadScene();
}

void UIController::MainMenu() {
    // Home is offered on the pause panel too; the hub does not restore the time scale itself.
    platform::Time::setTimeScale(1.0f);
    engine().LoadScene("MainMenu");
}

void UIController::PauseGame() {
    SetShown(pausePanel, true);
    platform::Time::setTimeScale(kPausedTimeScale);
}

void UIController::Resume() {
    SetShown(pausePanel, false);
    platform::Time::setTimeScale(1.0f);
}

void UIController::NextLevel() {
    // SkipLevel has the same guard, but without this one a second press would still request
    // another interstitial.
    if (leaving_) {
        return;
    }
    RequestInterstitial();
    SkipLevel();
}

void UIController::SkipLevel() {
    if (leaving_) {
        return;
    }
    // Set before any saving, so a repeated call cannot advance the level or add the score twice.
    leaving_ = true;
    SetShown(loadingPanel, true);
    platform::Prefs::SetInt(kLevelKey, LevelAfter(level));
    // With a score of 200 and 12 moves the result is 200 - 120 + 500 = 580. At 50 moves the score
    // stands still, and beyond that it drops.
    platform::Prefs::SetInt(kScoreKey,
                            ScoreAfterLevel(platform::Prefs::GetInt(kScoreKey, 0), _countStep));
    platform::Prefs::Save();
    SaveData_New::Instance()->stepMove = 0;
}

void UIController::SkipLevelOnReward() {
    // This covers the moment of the request. SkipLevel tests leaving_ again when the reward
    // arrives, so a level change begun in between is not repeated.
    if (leaving_ || !IsRewardedVideoAvailable()) {
        return;
    }
    platform::Ref<UIController> self(this);
    ShowRewardedVideo([self] {
        // The reward may come after the scene has gone; then there is no level to skip.
        if (UIController* live = self.get()) {
            live->SkipLevel();
        }
    });
}

}  // namespace parkingorder
