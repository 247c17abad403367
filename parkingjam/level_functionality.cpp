/*
 * Settles how a level ends and which power-up buttons it offers. The win check compares the two
 * vehicle counts, the loss check acts on its call alone, and both share one flag that lets a
 * single outcome reach the GameplayHandler. The button pass reads the containers and the save
 * data, and leaves the choice itself to PowerUpButtonsFor.
 */
#include "parkingjam/level_functionality.h"

#include "parkingjam/gameplay_handler.h"
#include "parkingjam/power_up_rules.h"
#include "platform/ui/button.h"
#include "shell/progress/game_manager.h"
#include "shell/progress/save_data.h"

namespace parkingjam {

void LevelFunctionality::CheckCompletionStatus() {
    // The test is for equality, so totalVehicles must hold the level's real count before the first
    // call.
    if (vehiclesParked != totalVehicles) {
        return;
    }
    GameplayHandler* handler = GameplayHandler::instance;
    if (handler) {
        handler->ShowWinEffect();
    }
    if (!flag) {
        flag = true;
        if (handler) {
            handler->LevelComplete();
        }
    }
}

namespace {

// An unassigned group counts as empty, which matters for characters: LevelGeneration assigns it
// only when its plan says so.
bool HasChildren(const platform::Ref<platform::SceneObject>& group) {
    return group && group->childCount() > 0;
}

// A power-up button lives in a node of its own with its shadow; the node shows or hides.
void ShowButton(const GameplayHandler::ButtonRef& button, bool shown) {
    if (platform::Button* b = button.get()) {
        platform::SceneObject* node = b->object().parent();
        (node ? node : &b->object())->SetActive(shown);
    }
}

}  // namespace

// Call it once the three containers are assigned and filled, since an earlier call would find them
// empty.
void LevelFunctionality::PowerUpBtnsActivation() {
    GameplayHandler* handler = GameplayHandler::instance;
    const SaveData* save = SaveData::Instance.get();
    if (!handler || !save) {
        return;
    }
    PowerUpLevelFacts facts;
    facts.challenge = GameManager::Instance().isChallangeLevel;
    facts.parkingLevel = save->ParkingLevel;
    facts.hasBarriers = HasChildren(hurldesParentObj);
    facts.hasPedestrians = HasChildren(characters);
    facts.hasVehicles = HasChildren(vehiclesContainer);
    facts.barrierTutorialSeen = save->BarrierPowerUpTutorial;
    facts.pedestrianTutorialSeen = save->CharacterPowerUpTutorial;
    facts.hammerTutorialSeen = save->HammerPowerUpTutorial;
    const PowerUpButtonsShown shown = PowerUpButtonsFor(facts);
    ShowButton(handler->disableBarriersPowerUpBtn, shown.barriers);
    ShowButton(handler->disableGranniesPowerUpBtn, shown.pedestrians);
    ShowButton(handler->hammerPowerUpBtn, shown.hammer);
}

void LevelFunctionality::CheckFailStatus() {
    if (flag) {
        return;
    }
    // Set before LevelFail runs, so a check made from inside it already finds the outcome decided.
    flag = true;
    if (GameplayHandler* handler = GameplayHandler::instance) {
        handler->LevelFail(false);
    }
}

}  // namespace parkingjam
