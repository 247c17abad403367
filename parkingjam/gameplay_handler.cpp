/*
 * Starts a level and turns pointer input into vehicle moves. A delayed routine restores time and
 * sound, picks the level from the save record and branches into normal or challenge set-up, while
 * a second one starts the banner, the power-up timers and the skip-button polling. After that the
 * frame update passes a press to Press, which stores the vehicle under the pointer in ms, and a
 * long enough drag to Swipe, which sets that vehicle's direction flags. The members ms, isDraging
 * and startTouch carry one gesture between frames, and swipingEnabled and isRevive gate it.
 */
#include "parkingjam/gameplay_handler.h"

#include <cmath>

#include "parkingjam/level_functionality.h"
#include "parkingjam/model/challenge_rules.h"
#include "parkingjam/movement_script.h"
#include "parkingjam/pj_layers.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_system.h"
#include "platform/core/key_value_store.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_text.h"
#include "services/firebase_analytics.h"
#include "services/my_ads_manager.h"
#include "shell/progress/game_manager.h"
#include "shell/progress/save_data.h"
#include "shell/progress/tarn_save_load.h"
#include "shell/screen_fader.h"

namespace parkingjam {

using platform::SceneObject;

namespace {

// A reference that yields no object is skipped, so callers need not test optional scene objects.
void Show(const GameplayHandler::ObjectRef& o, bool shown) {
    if (SceneObject* object = o.get()) {
        object->SetActive(shown);
    }
}

void SetText(const GameplayHandler::TextRef& t, const std::string& text) {
    if (platform::UiText* label = t.get()) {
        label->text = text;
    }
}

}  // namespace

bool GameplayHandler::IsChallenge() const {
    return GameManager::Instance().isChallangeLevel;
}

int GameplayHandler::ChallengeNumber() const {
    return GameManager::Instance().CurrentChallangeLevel;
}

void GameplayHandler::OnSingletonCreate() {
    StartRoutine(StartLevel());
}

void GameplayHandler::OnStart() {
    StartRoutine(AfterStart());
}

// The wait counts real time, so it ends even if the time scale is 0 when the scene starts.
platform::Routine GameplayHandler::StartLevel() {
    co_await platform::WaitRealSeconds(0.1f);
    // Comes first because the level choice below reads the save record.
    Tarn_SaveLoad::EnsureProgressLoaded();
    // PauseLevel changes both time scale and listener pause. ReloadLevel restores only the time
    // scale, so after a restart from the pause panel the sound comes back here.
    platform::Time::setTimeScale(1.0f);
    platform::Audio::System().SetListenerPaused(false);
    if (ScreenFader* fader = ScreenFader::Instance.get()) {
        fader->FadeOut(2.0f);
    }
    if (platform::Prefs::HasKey("MASTER_VOLUME")) {
        platform::Audio::System().SetMasterVolume(platform::Prefs::GetFloat("MASTER_VOLUME"));
    }
    totalLevels = 66;
    SaveData& save = *SaveData::Instance;
    // A record of 66 is played as it stands; 67 or more wraps to level 1. The record is reset
    // along with levelNum so that the two agree.
    if (save.ParkingLevel < 67) {
        levelNum = save.ParkingLevel;
    } else {
        levelNum = 1;
        save.ParkingLevel = 1;
    }
    if (IsChallenge()) {
        GameManager& app = GameManager::Instance();
        // The checked number is written back, so ChallengeNumber() gives the same value to the
        // title, the intro and the analytics event.
        app.CurrentChallangeLevel = CheckedChallengeNumber(app.CurrentChallangeLevel);
        StartChallengeLevel();
    } else {
        StartNormalLevel();
    }
    ChallangeModeUnlockingMethod();
}

void GameplayHandler::StartChallengeLevel() {
    const int n = ChallengeNumber();
    Show(inGameSkipLevelButton, false);
    SetText(levelText, "CHALLENGE #  " + std::to_string(n));
    if (platform::UiText* title = levelText.get()) {
        title->fontSize = 44.0f;  // the longer title on one line
    }
    static const char* const kIntros[3] = {"SOLVE THE PUZZLE TO TAKE OUT THE POLICE VAN",
                                           "SOLVE THE PUZZLE TO TAKE OUT THE AMBULANCE",
                                           "SOLVE THE PUZZLE TO TAKE OUT THE POLICE CAR"};
    SceneObject* panel = challangeModeTutorial.get();
    // The pop-up's card holds the text and the pictures.
    if (SceneObject* intro = panel && panel->childCount() > 0 ? panel->child(0) : nullptr) {
        // Adding 3 before the second remainder keeps the index in 0..2 even for a negative n: -1
        // gives 2, and 4 gives 1, the ambulance text.
        const int kind = ((n % 3) + 3) % 3;
        if (intro->childCount() > 0) {
            if (auto* text = intro->child(0)->GetBehaviourInChildren<platform::UiText>(true)) {
                text->text = kIntros[kind];
            }
        }
        // The second child holds the three pictures; the one of this vehicle shows.
        if (intro->childCount() > 1) {
            SceneObject* pictures = intro->child(1);
            // The pictures are stored one place off from the texts: kind 0 shows child 2, kind 1
            // child 0 and kind 2 child 1.
            for (size_t k = 0; k < pictures->childCount(); ++k) {
                pictures->child(k)->SetActive(static_cast<int>(k) == (kind + 2) % 3);
            }
        }
        // Opened only after its text and picture are set; without a card the panel is not opened
        // here.
        panel->SetActive(true);
    }
    Show(gameplayScene, true);
    UpdateCoins();
    FirebaseAnalytics::Event("pj_challangelevel_started_" + std::to_string(n),
                             "pj_challangelevel_started_" + std::to_string(n), "started");
}

void GameplayHandler::StartNormalLevel() {
    // Every eleventh level is a boss level: 33 opens the pop-up and is titled as boss level 3.
    if (levelNum % 11 == 0) {
        Show(bossLevelPopup, true);
    }
    // Level 66 is the last, so there is nothing to skip to; RefreshSkipButton keeps the same rule.
    if (levelNum == 66) {
        Show(inGameSkipLevelButton, false);
    }
    SetText(levelText, levelNum % 11 == 0 ? "BOSS LEVEL #  " + std::to_string(levelNum / 11)
                                          : "LEVEL  #  " + std::to_string(levelNum));
    Show(gameplayScene, true);
    UpdateCoins();
    ShowPowerUpCounts();
    const std::string event = "pj_level_started" + std::to_string(levelNum);
    FirebaseAnalytics::Event(event, event, "started");
}

platform::Routine GameplayHandler::AfterStart() {
    co_await platform::WaitRealSeconds(0.1f);
    Invoke("ShowBanner", 0.1f, [this] { ShowBanner(); });
    lastLevelFlag = false;
    FillPowerUpTimers();
    if (!IsChallenge()) {
        // Repeated because a rewarded video can become available, or stop being so, while the
        // level is played.
        InvokeRepeating("SkipButtonCheck", 1.0f, 0.5f,
                        [this] { RefreshSkipButton(inGameSkipLevelButton); });
    }
    platform::LogInfo("Level = " +
                      std::to_string(SaveData::Instance ? SaveData::Instance->ParkingLevel : 0));
}

void GameplayHandler::RefreshSkipButton(const ObjectRef& button) {
    MyAdsManager* ads = MyAdsManager::Instance();
    if (!ads || levelNum == 66 || IsChallenge()) {
        Show(button, false);
        return;
    }
    Show(button, ads->IsSecondaryRewardedAvailable());
}

// The back key and the power-up timers are handled before the swipe gate, so both keep working
// while swiping is off or a revive is offered.
void GameplayHandler::OnUpdate() {
    if (platform::Input::GetBackKeyDown()) {
        OnBackKey();
    }
    TickPowerUpTimers();
    if (!swipingEnabled || isRevive) {
        return;
    }
    const glm::vec2 pointer = platform::Input::pointerPosition();
    if (platform::Input::GetPointerDown()) {
        // A press on an interface control is the control's, not the lot's.
        const auto* ui = engine().FindSystem<platform::UiSystem>();
        if (ui && ui->IsPointerOverControl(pointer)) {
            // Leaving before Press means no drag begins, so moving on from a button does not drive
            // a vehicle.
            return;
        }
        Press(pointer);
    }
    // A release before the threshold drops the gesture: a plain tap selects a vehicle but does not
    // drive it.
    if (platform::Input::GetPointerUp()) {
        isDraging = false;
        ms.reset();
        return;
    }
    if (!isDraging) {
        return;
    }
    // Screen pixels with y upwards.
    swipeDelta = {pointer.x - startTouch.x, startTouch.y - pointer.y};
    // The swipe fires during the drag, not on release. A delta of (6, 8) has length 10 and waits;
    // (9, 12) has length 15 and goes through.
    if (std::hypot(swipeDelta.x, swipeDelta.y) < kSwipeThreshold) {
        return;
    }
    Swipe();
}

void GameplayHandler::Press(glm::vec2 pointer) {
    ms.reset();
    const platform::Camera* camera = platform::Camera::main();
    if (camera) {
        // Hurdles are never dragged, and their boxes stand taller than they look: a press
        // passes through them to the vehicle the player sees.
        const auto hit = platform::Physics::Raycast(
            camera->ScreenPointToRay(pointer), platform::kUnlimitedDistance,
            platform::kDefaultRaycastLayers & ~platform::LayerBit(kHurdleLayer),
            platform::QueryTriggers::Ignore);
        // The rigid body's object is preferred to the collider's, so a hit on a child collider
        // still finds the object that carries the tag and the MovementScript.
        SceneObject* o =
            hit ? (hit->rigidBody ? hit->rigidBody->gameObject() : hit->gameObject) : nullptr;
        const LevelFunctionality* level = LevelFunctionality::instance;
        // With no boss moves left nothing is selected; the drag still starts, but Swipe then finds
        // ms empty.
        const bool outOfMoves = level && level->isBossLevel && level->totalMoves <= 0;
        MovementScript* vehicle =
            o && o->CompareTag("Draggable") ? o->GetBehaviour<MovementScript>() : nullptr;
        if (vehicle && !outOfMoves) {
            ms = vehicle;
            lastVehicle = o;
            // A waiting vehicle is selected but its pose, body and flags are left alone.
            if (!vehicle->isWaiting) {
                vehicle->reSpawnPos = o->localPosition();
                vehicle->reSpawnRotation = o->localRotation();
                if (platform::RigidBody* body = vehicle->body()) {
                    body->setLinearVelocity(glm::vec3(0.0f));
                    body->setIsKinematic(true);
                }
                // Swipe ignores a vehicle whose startMoving is set, so this reset lets a vehicle
                // that is already driving take a new direction.
                vehicle->startMoving = vehicle->MoveForward = vehicle->MoveBackward = false;
            }
            HammerCheck(*vehicle);
        }
    }
    isDraging = true;
    startTouch = pointer;
}

// Ends the gesture in every case: while a tutorial is active or with no vehicle selected, the
// swipe is used up without effect.
void GameplayHandler::Swipe() {
    MovementScript* vehicle = ms.get();
    if (!isTutorialActiveFlag && vehicle) {
        LevelFunctionality* level = LevelFunctionality::instance;
        // The budget stops at 0. The swipe that takes it from 1 to 0 does not return early, so the
        // last move can still drive the vehicle.
        if (level && level->isBossLevel && level->totalMoves > 0) {
            --level->totalMoves;
            if (platform::UiText* moves = movesText.get()) {
                moves->text = std::to_string(level->totalMoves);
            }
        }
        if (!hammerPowerUpUsed && !vehicle->isWaiting && !vehicle->startMoving) {
            // The longer axis decides, and a tie counts as vertical. A delta of (-20, 5) is
            // horizontal and negative; a vehicle with forwardAlongNegativeX set turns that into a
            // forward drive.
            const bool horizontal = std::abs(swipeDelta.x) > std::abs(swipeDelta.y);
            const bool positive = horizontal ? swipeDelta.x > 0.0f : swipeDelta.y > 0.0f;
            bool forward = positive;
            if (horizontal && vehicle->forwardAlongNegativeX) {
                forward = !positive;
            } else if (!horizontal && vehicle->forwardAlongNegativeZ) {
                forward = !positive;
            }
            vehicle->MoveForward = forward;
            vehicle->MoveBackward = !forward;
            vehicle->startMoving = true;
        }
    }
    // Clearing both allows one drive per press: further movement is ignored until the pointer goes
    // down again.
    ms.reset();
    isDraging = false;
}

}  // namespace parkingjam
