/*
 * Shows one task's state on its card and pays its reward. Initialize_Card picks locked, claimable
 * or claimed from the flags in the shared SaveData, and GiveReward moves the card from claimable
 * to claimed, saves, and has the menu redraw its counters. Without a SaveData the card shows as
 * locked and pays nothing.
 */
#include "parkingjam_menu/task_card.h"

#include "parkingjam_menu/tarn_main_menu.h"
#include "platform/core/log.h"
#include "platform/ui/ui_text.h"
#include "shell/progress/save_data.h"
#include "shell/progress/tarn_save_load.h"

namespace {

void Show(const platform::Ref<platform::SceneObject>& object, bool shown) {
    if (platform::SceneObject* o = object.get()) {
        o->SetActive(shown);
    }
}

void Write(const platform::Ref<platform::UiText>& label, const std::string& text) {
    if (platform::UiText* t = label.get()) {
        t->text = text;
    }
}

}  // namespace

bool TaskCard::IndexInRange() const {
    if (indx >= 0 && indx < SaveData::kTaskCount) {
        return true;
    }
    platform::LogWarning("task card " + std::to_string(indx) + " has no task");
    return false;
}

void TaskCard::Initialize_Card() {
    const SaveData* save = SaveData::Instance.get();
    const auto i = static_cast<std::size_t>(indx);
    // The order matters: an index outside the task list must fail IndexInRange before it reaches
    // the arrays, where a negative one, cast to size_t, would be huge.
    if (save && IndexInRange() && save->taskCompleted[i]) {
        Show(locked, false);
        Write(description, "");
        const bool claimed = save->taskClaimed[i];
        Show(claimedBtn, claimed);
        Show(claimBtn, !claimed);
        return;
    }
    Write(description, desc);
    Show(locked, true);
    Show(claimBtn, false);
    Show(claimedBtn, false);
}

void TaskCard::OnStart() {
    Write(rewardTxt, std::to_string(coinsRewardAmount));
    Write(description, desc);
}

void TaskCard::GiveReward() {
    SaveData* save = SaveData::Instance.get();
    const auto i = static_cast<std::size_t>(indx);
    // Once per task, and only for an achieved one, however often the button is pressed.
    if (!save || !IndexInRange() || !save->taskCompleted[i] || save->taskClaimed[i]) {
        return;
    }
    // Flag and coins both change before SaveProgress, so one save records the claim together with
    // its payment.
    save->taskClaimed[i] = true;
    save->Coins += coinsRewardAmount;
    Tarn_SaveLoad::SaveProgress();
    Tarn_MainMenu* menu = mainMenu ? mainMenu.get() : Tarn_MainMenu::instance.get();
    if (menu) {
        menu->RefreshCounters();
    }
    Show(claimBtn, false);
    Show(claimedBtn, true);
}
