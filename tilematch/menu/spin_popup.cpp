/*
 * Runs the spin wheel and the menu button that counts down to the next free spin. Opening shuffles
 * the rewards over the wheel's places; a spin then draws a place by weight, turns the wheel to it
 * and opens the reward popup with what lies there. Coin spins and video spins share StartSpin and
 * Spin_Finished, with isSpin keeping a second spin or a close out while the wheel turns.
 * Spin_Finished stores the spin time, from which both the popup and the menu button work out the
 * wait.
 */
#include "tilematch/menu/spin_popup.h"

#include <cmath>
#include <numeric>
#include <string>

#include "platform/core/random.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_text.h"
#include "tilematch/menu/menu_manager.h"
#include "tilematch/menu/reward_items.h"
#include "tilematch/notification_popup.h"
#include "tilematch/screens/popup_parts.h"
#include "tilematch/screens/rewarded_video.h"
#include "tilematch/sound_manager.h"

namespace tilematch {

namespace {
constexpr std::int64_t kSpinWaitSeconds = 86400;
constexpr int kWheelPlaces = 9;  // eight at 45° steps and a ninth the timeline reveals if present
}  // namespace

int RandomPercentage(const std::vector<float>& listPercents, float uniform01) {
    if (listPercents.size() == 1) {
        // A lone weight is a percentage: with a weight of 30, a draw of 0.5 gives 50 and returns
        // 1, and a draw of 0.2 gives 20 and returns 0.
        return uniform01 * 100.0f > listPercents[0] ? 1 : 0;
    }
    const float sum = std::accumulate(listPercents.begin(), listPercents.end(), 0.0f);
    const float r = uniform01 * sum;
    float a = 0.0f;
    for (size_t i = 0; i < listPercents.size(); ++i) {
        // With weights 10, 20 and 70 a draw of 0.25 gives r = 25; the first span ends at 10, the
        // second covers 10 to 30, so the result is 2. Both ends count, so r = 10 goes to the
        // earlier span.
        if (a <= r && r <= a + listPercents[i]) {
            return static_cast<int>(i) + 1;
        }
        a += listPercents[i];
    }
    // An empty list skips the loop and ends here.
    return 0;
}

int WheelIndexForResult(int result) noexcept {
    // Results from the weight walk start at 1 while places start at 0. With eight weights, results
    // 1 to 7 keep their number and 8 wraps to place 0, so place 0 takes the last weight.
    return result == 8 ? 0 : result;
}

float WheelAngleFor(int index) noexcept {
    // The 1800 degrees are five full turns, which leave the resting angle unchanged: index 2 gives
    // 90 - 1800 = -1710, the same direction as 90.
    return 45.0f * static_cast<float>(index) - 1800.0f;
}

bool SpinPopup::IsFreeSpinReady() {
    return Config::GetTimeStamp() - Config::GetSpin_LastTime() > kSpinWaitSeconds;
}

void SpinPopup::OpenSpinPopup() {
    SoundManager::PlaySound_Popup();
    object().SetActive(true);
    isSpin = false;
    HideNow(popup.get());
    // The buttons and places start hidden because the timeline below reveals them one after
    // another.
    HideNow(PopHolder(btnWatchAds.get()));
    HideNow(PopHolder(btnSpinCoin.get()));
    HideNow(PopHolder(btnClose.get()));
    for (const auto& place : listItemsPos) {
        HideNow(place.get());
    }
    if (btnWatchAds) {
        btnWatchAds->setInteractable(IsFreeSpinReady());
    }
    FillWheel();
    std::vector<TimelineStep> steps{{0.1f, [this] { ShowView(popup.get()); }}};
    for (int i = 0; i < kWheelPlaces; ++i) {
        // Places appear from 0.5 s to 1.3 s, a tenth apart, and the buttons follow from 1.5 s. A
        // place that is not set is skipped but keeps its time slot.
        steps.push_back({0.5f + 0.1f * static_cast<float>(i), [this, i] {
                             if (i < static_cast<int>(listItemsPos.size()) && listItemsPos[i]) {
                                 ShowView(listItemsPos[i].get());
                                 SoundManager::PlaySound_WinStarPop();
                             }
                         }});
    }
    steps.push_back({1.5f, [this] { ShowView(PopHolder(btnWatchAds.get())); }});
    steps.push_back({1.7f, [this] { ShowView(PopHolder(btnSpinCoin.get())); }});
    steps.push_back({2.0f, [this] { ShowView(PopHolder(btnClose.get())); }});
    RunTimeline(*this, std::move(steps));
}

// The rewards in a fresh random order, one at each place of the wheel.
void SpinPopup::FillWheel() {
    // Draws from a copy, so listDatas stays whole for the next opening. Erasing each pick means an
    // entry is used once per fill.
    std::vector<ConfigItemShopData> pool = listDatas;
    listSpinDatas.clear();
    while (!pool.empty()) {
        const int pick = platform::Random::Range(0, static_cast<int>(pool.size()));
        // The position in listSpinDatas is the wheel place, and Spin_Finished relies on this to
        // look up the prize by indexResult. The weights belong to places, so a reward's odds
        // change with each shuffle.
        listSpinDatas.push_back(pool[pick]);
        pool.erase(pool.begin() + pick);
    }
    for (size_t i = 0; i < listItemsPos.size(); ++i) {
        if (platform::SceneObject* place = listItemsPos[i].get()) {
            if (i < listSpinDatas.size()) {
                ShowRewardItem(engine(), place, listSpinDatas[i]);
            }
        }
    }
}

void SpinPopup::TouchSpinCoin() {
    if (isSpin) {
        return;
    }
    if (Config::GetCoin() < Config::SPIN_PRICE) {
        NotificationPopup::AddNotification("Not enough Coin!");
        return;
    }
    // The price is taken before the wheel starts; isSpin then blocks another paid touch until the
    // spin ends.
    Config::SetCoin(Config::GetCoin() - Config::SPIN_PRICE);
    StartSpin(WheelIndexForResult(RandomPercentage(listPercents, platform::Random::Value())));
}

void SpinPopup::TouchWatchAds() {
    if (isSpin || !IsFreeSpinReady()) {
        return;
    }
    SetBlocker(lockGroup.get(), true);
    RequestRewardedVideo(
        *this,
        [this] {
            SetBlocker(lockGroup.get(), false);
            // Checked again because the state may have changed while the video was pending.
            if (!isSpin && IsFreeSpinReady()) {
                StartSpin(
                    WheelIndexForResult(RandomPercentage(listPercents, platform::Random::Value())));
            }
        },
        [this] {
            SetBlocker(lockGroup.get(), false);
            NotificationPopup::AddNotification("No video available");
        });
}

void SpinPopup::StartSpin(int index) {
    // The block stays up for the whole turn and is lifted in Spin_Finished.
    SetBlocker(lockGroup.get(), true);
    isSpin = true;
    indexResult = index;
    if (MenuManager::instance) {
        MenuManager::instance->HideTutHand();
    }
    platform::Tween::LocalRotate(spinObj.get(), glm::vec3(0.0f, 0.0f, WheelAngleFor(index)), 5.0f)
        .SetEase(platform::Ease::InOutExpo)
        .SetUpdate(true)
        .OnComplete([this] { Spin_Finished(); });
}

void SpinPopup::OnUpdate() {
    if (!isSpin || !spinObj) {
        return;
    }
    // Splits the turn into 45-degree sectors: 100 and 130 degrees both give 2, and 135 gives 3.
    // The sound plays when the sector changes, so a frame that jumps several sectors still plays
    // it once.
    const int k = static_cast<int>(std::floor(spinObj->localEulerAngles().z / 45.0f));
    if (k != rotateSoundIndex) {
        rotateSoundIndex = k;
        SoundManager::PlaySound_Spin();
    }
}

void SpinPopup::Spin_Finished() {
    isSpin = false;
    SetBlocker(lockGroup.get(), false);
    // Runs for coin spins as well, so these also restart the wait for the free spin. It comes
    // before the button update so that IsFreeSpinReady sees the new time.
    Config::SetSpin_LastTime();
    if (btnWatchAds) {
        btnWatchAds->setInteractable(IsFreeSpinReady());
    }
    // A draw can name a place with no reward when there are fewer rewards than places; then no
    // popup opens.
    if (indexResult >= 0 && indexResult < static_cast<int>(listSpinDatas.size()) &&
        MenuManager::instance) {
        MenuManager::instance->OpenRewardPopup({listSpinDatas[indexResult]}, true);
    }
}

void SpinPopup::TouchClose() {
    if (isSpin) {
        return;
    }
    SetBlocker(lockGroup.get(), true);
    HideView(popup.get());
    OnHiddenOnce(popup.get(), [this] {
        SetBlocker(lockGroup.get(), false);
        if (MenuManager::instance) {
            MenuManager::instance->CloseShopSucces();
        }
        object().SetActive(false);
    });
}

// --- the menu's spin button ---

void SpinButtonManager::OnStart() {
    subscription_ = Config::OnChangeSpin_LastTime.Add([this] { ShowSpinButton(); });
    ShowSpinButton();
}

void SpinButtonManager::OnDestroy() {
    Config::OnChangeSpin_LastTime.Remove(subscription_);
}

void SpinButtonManager::ShowSpinButton() {
    const std::int64_t left =
        Config::GetSpin_LastTime() + kSpinWaitSeconds - Config::GetTimeStamp();
    // For a last spin at 1000 and a time of 50000, 1000 + 86400 - 50000 leaves 37400 seconds, so
    // the countdown shows.
    counting_ = left > 0;
    if (txtCountDown) {
        // The whole pill goes with its text.
        platform::SceneObject* pill = txtCountDown->object().parent();
        (pill ? pill : &txtCountDown->object())->SetActive(counting_);
        txtCountDown->text = counting_ ? Config::FormatTime(left) : "";
    }
    if (counting_) {
        // Cleared by hand so that a later call can start the wobble again. The scale and rotation
        // are reset because the kill may come in the middle of a punch.
        wobbling_ = false;
        platform::Tween::Kill(wobble.get());
        if (wobble) {
            wobble->setLocalScale(glm::vec3(1.0f));
            wobble->setLocalEulerAngles(glm::vec3(0.0f));
        }
    } else if (!wobbling_) {
        StartWobble();
    }
}

void SpinButtonManager::OnUpdate() {
    if (!counting_) {
        return;
    }
    const std::int64_t left =
        Config::GetSpin_LastTime() + kSpinWaitSeconds - Config::GetTimeStamp();
    // When the wait runs out, ShowSpinButton clears counting_, hides the pill and starts the
    // wobble; later frames then return early.
    if (left <= 0) {
        ShowSpinButton();
    } else if (txtCountDown) {
        txtCountDown->text = Config::FormatTime(left);
    }
}

// Random punches of rotation and scale, then a pulse repeated two or three times, looping.
void SpinButtonManager::StartWobble() {
    platform::SceneObject* target = wobble.get();
    if (!target) {
        return;
    }
    wobbling_ = true;
    const float seconds = platform::Random::Range(1.0f, 2.0f);
    const int pulses = platform::Random::Range(2, 4);
    platform::SequenceHandle sequence = platform::Tween::Sequence();
    sequence.Append(
        platform::Tween::PunchRotation(target, {0.0f, 0.0f, platform::Random::Range(-15.0f, 15.0f)},
                                       seconds * 0.5f)
            .SetEase(platform::Ease::InOutBack));
    // A yoyo pulse needs one leg out and one back, hence the doubling: 3 pulses make 6 legs of
    // 0.15 s, 0.9 s in all, and end at the starting scale.
    sequence.Append(platform::Tween::Scale(target, 1.1f, 0.15f)
                        .SetEase(platform::Ease::InBounce)
                        .SetLoops(pulses * 2, platform::LoopType::Yoyo));
    sequence.AppendInterval(seconds);
    // The target ties the sequence to the object that ShowSpinButton passes to Kill. Each finished
    // round starts another with fresh random values unless a countdown has begun.
    sequence.SetTarget(target).SetUpdate(true).OnComplete([this] {
        wobbling_ = false;
        if (!counting_) {
            StartWobble();
        }
    });
}

}  // namespace tilematch
