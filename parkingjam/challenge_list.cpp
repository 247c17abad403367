// The in-game challenge list, the jump to Lot Management and the task progress of a win.
#include "parkingjam/gameplay_handler.h"
#include "parkingjam/model/challenge_rules.h"
#include "platform/core/color.h"
#include "platform/core/key_value_store.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_text.h"
#include "shell/helper.h"
#include "shell/progress/game_manager.h"
#include "shell/progress/save_data.h"
#include "shell/progress/tarn_save_load.h"

namespace parkingjam {

using platform::SceneObject;

namespace {

// Accepts null, so the result of ChildOf can be passed straight in.
void Show(SceneObject* o, bool shown) {
    if (o) {
        o->SetActive(shown);
    }
}

// Gives null for a missing parent or child, so a button with fewer children is updated only as far
// as its parts exist.
SceneObject* ChildOf(SceneObject* o, size_t k) {
    return o && k < o->childCount() ? o->child(k) : nullptr;
}

void SetLabel(SceneObject* holder, const std::string& text) {
    if (SceneObject* label = ChildOf(holder, 0)) {
        if (auto* t = label->GetBehaviour<platform::UiText>()) {
            t->text = text;
        }
    }
}

}  // namespace

// Button n: child 0 and child 1 each hold a price label as their first child; child 1 is also
// the cleared mark; child 3 is the lock sign.
void GameplayHandler::ChallangeModeUnlockingMethod() {
    const SaveData* save = SaveData::Instance.get();
    // Without a save, the list is judged as for level 1 with the mode not completed.
    const int parkingLevel = save ? save->ParkingLevel : 1;
    const bool completed = save && save->ParkingJamModeCompleted;
    for (int n = 1; n <= kChallengeLevelCount; ++n) {
        // Challenges count from 1 and the array from 0, so challenge 1 sits in slot 0; empty slots
        // are skipped.
        platform::Button* button = challangeLevelsArr[static_cast<size_t>(n - 1)].get();
        if (!button) {
            continue;
        }
        SceneObject* o = button->gameObject();
        const bool open = ChallengeUnlocked(n, parkingLevel, completed);
        Show(ChildOf(o, 3), !open);
        button->setInteractable(open);
        const std::string price = std::to_string(ChallengePrice(n));
        SetLabel(ChildOf(o, 0), price);
        SetLabel(ChildOf(o, 1), price);
        // The cleared mark depends on the stored key alone, not on whether the challenge is open.
        // Its label was filled above even if the mark stays hidden.
        Show(ChildOf(o, 1), platform::Prefs::GetInt(ChallengeClearedKey(n)) == 1);
    }
}

// Charges for a challenge and restarts the level as that challenge. The number is checked first,
// so the price test, the charge and CurrentChallangeLevel all use the same value.
void GameplayHandler::PlayChallangeLevel(int num) {
    num = CheckedChallengeNumber(num);
    SaveData& save = *SaveData::Instance;
    // Having exactly the price is enough: at a price of 100, 99 coins bring the message and 100
    // leave 0.
    if (save.Coins < ChallengePrice(num)) {
        Helper::ShowMessage(challangeModeToast.get(), "Not enough coins to play this challange",
                            platform::Color::Black(), 2.0f);
        return;
    }
    save.Coins -= ChallengePrice(num);
    // Saved before the reload, so the payment is already recorded when the level starts again.
    Tarn_SaveLoad::SaveProgress();
    UpdateCoins();
    GameManager& app = GameManager::Instance();
    app.CurrentChallangeLevel = num;
    // Both challenge fields are set before ReloadLevel, so they are in place by the time the level
    // loads.
    app.isChallangeLevel = true;
    ReloadLevel();
    HideBanner();
}

void GameplayHandler::ShowChallengeList() {
    // Refreshed before the panel appears, so that locks, prices and cleared marks match the
    // current save.
    ChallangeModeUnlockingMethod();
    Show(challangeModePanel.get(), true);
}

void GameplayHandler::HideChallengeList() {
    Show(challangeModePanel.get(), false);
}

void GameplayHandler::GoToNewMode() {
    Show(LoadingScreen.get(), true);
    // The time scale is global, so a paused game would otherwise carry its pause into the next
    // scene.
    platform::Time::setTimeScale(1.0f);
    engine().LoadScene("LotManagementAStar");
}

// During a challenge ParkingLevel still names the next normal level, which is the one tested.
void GameplayHandler::CheckTasksAchievement() {
    SaveData& save = *SaveData::Instance;
    // Empty when the level has no task; progress is still saved in that case.
    const std::optional<int> task = TaskOfLevel(save.ParkingLevel);
    if (!task) {
        Tarn_SaveLoad::SaveProgress();
        return;
    }
    // A reference into the save record, so setting it below changes what SaveProgress then stores.
    bool& achieved = save.taskCompleted[static_cast<size_t>(*task)];
    if (!achieved) {
        achieved = true;
        Tarn_SaveLoad::SaveProgress();
    }
}

}  // namespace parkingjam
