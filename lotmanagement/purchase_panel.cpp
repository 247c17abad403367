/*
 * Sells a mode for cash, shows short notices and leads to the level selection scene.
 * UnlockwithCoins and RewardedVideoCount both fall back to ShowNotice when they cannot go on; it
 * keeps one of the two notices up and lets Delay hide both after kNoticeSeconds. LevelSelection
 * ends any pause, raises the loading screen and leaves the rest to a routine that turns the screen
 * before it loads the scene.
 */
#include "lotmanagement/purchase_panel.h"

#include "lotmanagement/game_controller.h"
#include "lotmanagement/scene_toggles.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/log.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "services/my_ads_manager.h"
#include "services/while_alive.h"
#include "shell/progress/save_data.h"

namespace lotmanagement {

namespace {

constexpr float kBeforeTurning = 0.05f;
constexpr float kAfterTurning = 0.5f;
constexpr const char* kLevelSelectionScene = "PlayerSelection";

}  // namespace

void PurchasePanel::UnlockwithCoins() {
    SaveData& record = *SaveData::Instance;
    // The exact price is enough: with 4999 cash the notice appears, with 5000 the purchase goes
    // through and leaves 0.
    if (record.Cash < kUnlockPrice) {
        ShowNotice(NoCoinsAvail);
        return;
    }
    record.Cash -= kUnlockPrice;
    if (GameController* controller = GameController::Instance()) {
        // The cash shown and the price tags' colours follow the new amount.
        controller->updateCashText();
        GameController::onUpdateCashEventForPurchase().Raise();
    }
    if (platform::Button* mode = CarEscapeMode.get()) {
        mode->setInteractable(true);
        if (mode->object().childCount() > 0) {
            mode->object().child(0)->SetActive(false);
        }
    }
    SetShown(CongratsPanel, true);
}

void PurchasePanel::RewardedVideoCount() {
    MyAdsManager* ads = MyAdsManager::Instance();
    if (ads && ads->IsSecondaryRewardedAvailable()) {
        ads->ShowRewardedVideo(WhileAlive(*this, [] {}));
        return;
    }
    ShowNotice(NoVideoAvail);
}

void PurchasePanel::ShowNotice(const platform::Ref<platform::SceneObject>& notice) {
    // Drops the Delay() still pending from an earlier notice. Without this, a notice raised 1.5 s
    // after another would be hidden after 0.5 s instead of the full 2 s.
    CancelInvoke();
    SetShown(notice == NoVideoAvail ? NoCoinsAvail : NoVideoAvail, false);
    SetShown(notice, true);
    Invoke("Delay", kNoticeSeconds, [this] { Delay(); });
}

void PurchasePanel::Delay() {
    SetShown(NoVideoAvail, false);
    SetShown(NoCoinsAvail, false);
}

void PurchasePanel::LevelSelection() {
    platform::Time::setTimeScale(1.0f);
    platform::AudioListener::SetPause(false);
    SetShown(LoadingScreen, true);
    StartRoutine(LoadLevelSelection());
}

// The scene is looked up only after both waits, 0.55 s in all, when the screen has already been
// turned. That is why the failure branch has to restore portrait and take the loading screen down
// before it ends.
platform::Routine PurchasePanel::LoadLevelSelection() {
    co_await platform::WaitSeconds(kBeforeTurning);
    platform::Screen::SetOrientation(platform::ScreenOrientation::Landscape);
    co_await platform::WaitSeconds(kAfterTurning);
    if (!engine().scenes().Find(kLevelSelectionScene)) {
        // The mode is not in this build: back to the lot as it was.
        platform::LogWarning(std::string("Lot Management: no scene \"") + kLevelSelectionScene +
                             "\" in the build");
        platform::Screen::SetOrientation(platform::ScreenOrientation::Portrait);
        SetShown(LoadingScreen, false);
        co_return;
    }
    engine().LoadScene(kLevelSelectionScene);
}

}  // namespace lotmanagement
