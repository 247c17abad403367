/*
 * Fills a progress bar by one step each time the panel is enabled and opens the next environment
 * when it is full. OnEnable loads the index and the percentage from the preferences and starts
 * Fill, which stores the new percentage, moves the bar and then shows either the level buttons or
 * the unlocked card. An unlock moves two indices on, the preference CurrentEnv and the save
 * record's currentEnv. Both ways off the unlocked card, with a video or without, end in _Reward.
 */
#include "parkingjam/env_unlock_progress.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "parkingjam/environment_patches.h"
#include "platform/core/key_value_store.h"
#include "platform/core/log.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_image.h"
#include "services/my_ads_manager.h"
#include "shell/progress/save_data.h"
#include "shell/progress/tarn_save_load.h"

namespace parkingjam {

using platform::SceneObject;

namespace {

void Show(const EnvUnlockProgress::ObjectRef& o, bool shown) {
    if (SceneObject* object = o.get()) {
        object->SetActive(shown);
    }
}

int LastEnvironment() {
    return kVariantsPerPatch - 1;
}

// "CurrentEnv" as stored, kept inside the environments.
int StoredEnvironment() {
    const int stored = platform::Prefs::GetInt("CurrentEnv", 0);
    if (stored >= 0 && stored <= LastEnvironment()) {
        return stored;
    }
    const int kept = std::clamp(stored, 0, LastEnvironment());
    platform::LogWarning("CurrentEnv " + std::to_string(stored) + " is not an environment; using " +
                         std::to_string(kept));
    platform::Prefs::SetInt("CurrentEnv", kept);
    return kept;
}

// "NewEnv" as stored: a percentage; past 100 only on the last environment, where it keeps
// counting without showing.
float StoredProgress(bool onLast) {
    const float stored = platform::Prefs::GetFloat("NewEnv", 0.0f);
    const float top = onLast ? 1.0e6f : 100.0f;
    if (std::isfinite(stored) && stored >= 0.0f && stored <= top) {
        return stored;
    }
    platform::LogWarning("NewEnv " + std::to_string(stored) + " is out of range; starting at 0");
    platform::Prefs::SetFloat("NewEnv", 0.0f);
    return 0.0f;
}

}  // namespace

int CheckedCurrentEnv() {
    SaveData* save = SaveData::Instance.get();
    // Without a save the index is 0, which is in range, so the code after the check runs only when
    // there is a save to write to.
    const int env = save ? save->currentEnv : 0;
    if (env >= 0 && env <= LastEnvironment()) {
        return env;
    }
    const int kept = std::clamp(env, 0, LastEnvironment());
    platform::LogWarning("currentEnv " + std::to_string(env) + " is not an environment; using " +
                         std::to_string(kept));
    // Kept in the record too, so that the warning comes once; saved with the next change.
    save->currentEnv = kept;
    return kept;
}

bool EnvUnlockProgress::OnLastEnvironment() const {
    // Ten pictures make index 9 the last. An empty list gives -1 and counts as last too, which
    // keeps OnEnable from indexing into it.
    return x >= static_cast<int>(env_sprite.size()) - 1;
}

void EnvUnlockProgress::OnEnable() {
    x = StoredEnvironment();
    // x has to be loaded first, since OnLastEnvironment reads it to choose the allowed range.
    _progress = StoredProgress(OnLastEnvironment());
    SetBar(_progress / 100.0f);
    if (!OnLastEnvironment()) {
        const EnvPicture& picture = env_sprite[static_cast<size_t>(x)];
        ShowEnvPicture(lc_envImage.get(), picture);
        ShowEnvPicture(unlockedEnv_img.get(), picture);
    } else {
        platform::LogError("curr env is > length");
        Show(envProgress, false);
        Show(lvlCompPanel, true);
        Show(lvlComp_btns, true);
        Show(envUnlockedPanel, false);
    }
    StartRoutine(Fill());
}

platform::Routine EnvUnlockProgress::Fill() {
    co_await platform::WaitSeconds(0.5f);
    _progress += kStep;
    // Recorded before the bar moves, so the win counts even if the animation is cut short.
    platform::Prefs::SetFloat("NewEnv", _progress);
    temp = _progress / 100.0f;
    platform::LogInfo("Temp = " + std::to_string(temp));
    // Steps of 0.05 may end a little past the target: from 0.1111 to 0.2222 the bar stops at
    // 0.2611. The next OnEnable sets it to the stored value.
    for (float bar = _slider ? _slider->value() : 0.0f; bar < temp && !OnLastEnvironment();) {
        bar += 0.05f;
        SetBar(bar);
        co_await platform::WaitSeconds(0.04f);
    }
    co_await platform::WaitSeconds(1.0f);
    if (OnLastEnvironment()) {
        Show(envProgress, false);
        Show(lvlComp_btns, true);
    } else if (_progress >= 99.0f) {
        // Nine steps of 11.11 make 99.99, hence a threshold of 99 rather than 100.
        ++x;
        if (SaveData* save = SaveData::Instance.get()) {
            save->currentEnv = std::min(CheckedCurrentEnv() + 1, LastEnvironment());
        }
        platform::Prefs::SetInt("CurrentEnv", x);
        Tarn_SaveLoad::SaveProgress();
        ResetValues();
        Show(lvlCompPanel, false);
        Show(envUnlockedPanel, true);
    } else {
        Show(lvlComp_btns, true);
    }
}

void EnvUnlockProgress::ResetValues() {
    platform::Prefs::SetFloat("NewEnv", 0.0f);
    _progress = 0.0f;
    SetBar(0.0f);
}

void EnvUnlockProgress::SetBar(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (platform::UiImage* fill = fillImage.get()) {
        fill->fillAmount = value;
    }
    if (platform::Slider* slider = _slider.get()) {
        slider->SetValueWithoutNotify(value);
    }
    // The knob is placed from fillAmount, so the fill has to be set first.
    SetKnobPos();
}

void EnvUnlockProgress::SetKnobPos() {
    platform::UiImage* fill = fillImage.get();
    SceneObject* knob = _obj.get();
    auto* fillRect = fill ? fill->object().GetBehaviour<platform::RectTransform>() : nullptr;
    auto* knobRect = knob ? knob->GetBehaviour<platform::RectTransform>() : nullptr;
    if (!fillRect || !knobRect) {
        return;
    }
    const float w = fillRect->sizeDelta.x;
    // Measured from the fill's centre: 400 wide at x = 0 and a quarter full, the knob goes to -200
    // + 100 = -100.
    knobRect->anchoredPosition.x = fillRect->anchoredPosition.x - w / 2.0f + w * fill->fillAmount;
}

void EnvUnlockProgress::WatchVideo() {
    onDoubleRewardBtn();
}

void EnvUnlockProgress::onDoubleRewardBtn() {
    platform::LogError("1 No Video");
    MyAdsManager* ads = MyAdsManager::Instance();
    if (ads && ads->IsSecondaryRewardedAvailable()) {
        platform::LogError("2 No Video");
        // The callback holds a handle rather than this, so a video that ends after the object has
        // gone does nothing.
        ads->ShowRewardedVideo([alive = platform::Ref<EnvUnlockProgress>(this)] {
            if (EnvUnlockProgress* self = alive.get()) {
                self->_Reward();
            }
        });
        return;
    }
    Show(noVideo, true);
    platform::LogError("3 No Video");
    _Reward();
}

void EnvUnlockProgress::_Reward() {
    Show(envProgress, false);
    Show(lvlCompPanel, true);
    Show(lvlComp_btns, true);
    Show(envUnlockedPanel, false);
    Show(unlocked, true);
}

}  // namespace parkingjam
