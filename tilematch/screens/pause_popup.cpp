/*
 * Drives the pause screen and the sound and music switches. OpenPausePopup reveals the card and
 * then its close button under a blocker; each way out sets closing_, so only the first one tapped
 * takes effect. Continuing waits for the card to hide before the game resumes, while restart and
 * home act at once. All three put the time scale back to 1; pausing the clock is left to the
 * caller.
 */
#include "tilematch/screens/pause_popup.h"

#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_image.h"
#include "tilematch/config.h"
#include "tilematch/music_manager.h"
#include "tilematch/screens/popup_parts.h"
#include "tilematch/sound_manager.h"

namespace tilematch {

// Every picture is optional and is skipped when unset. A setting that is off shows its cross and
// fades the icon to 55% opacity.
void SoundSwitchIcons::Refresh() const {
    if (crossSound) {
        crossSound->object().SetActive(!Config::isSound);
    }
    if (crossMusic) {
        crossMusic->object().SetActive(!Config::isMusic);
    }
    const platform::Color on = platform::Color::White();
    const platform::Color off = platform::Color(1, 1, 1, 0.55f);
    if (iconSound) {
        iconSound->color = Config::isSound ? on : off;
    }
    if (iconMusic) {
        iconMusic->color = Config::isMusic ? on : off;
    }
}

void SoundSwitchIcons::TouchSound() const {
    Config::SetSound(!Config::isSound);
    Refresh();
}

void SoundSwitchIcons::TouchMusic() const {
    Config::SetMusic(!Config::isMusic);
    // Reads the value just stored, so the flip above has to come first: music that was on is now
    // off and gets stopped.
    if (Config::isMusic) {
        MusicManager::PlayMusicBG();
    } else {
        MusicManager::StopMusicBG();
    }
    Refresh();
}

void PausePopup2::OpenPausePopup(int levelPaused) {
    level = levelPaused;
    closing_ = false;
    object().SetActive(true);
    SoundManager::PlaySound_Popup();
    SetBlocker(lockGroup.get(), true);
    HideNow(popup.get());
    HideNow(PopHolder(btnClose.get()));
    icons.Refresh();
    // The steps run in real time, so the card still appears when the game clock stands at zero.
    RunTimeline(*this, {
                           {0.1f, [this] { ShowView(popup.get()); }},
                           {0.3f,
                            [this] {
                                ShowView(PopHolder(btnClose.get()));
                                SetBlocker(lockGroup.get(), false);
                            }},
                       });
}

void PausePopup2::TouchContinue() {
    if (closing_) {
        return;
    }
    closing_ = true;
    stateClosePopup = STATE_CLOSEPOPUP::CONTINNUE;
    SetBlocker(lockGroup.get(), true);
    HideView(PopHolder(btnClose.get()));
    HideView(popup.get());
    // Time starts again only here, so the board doesn't move behind a card that is still closing.
    OnHiddenOnce(popup.get(), [this] {
        platform::Time::setTimeScale(1.0f);
        if (onUnPause) {
            onUnPause();
        }
        SetBlocker(lockGroup.get(), false);
        object().SetActive(false);
    });
}

void PausePopup2::TouchRestart() {
    if (closing_) {
        return;
    }
    closing_ = true;
    stateClosePopup = STATE_CLOSEPOPUP::RESTART;
    SetBlocker(lockGroup.get(), true);
    // The time scale is global and not tied to this screen, so it is restored before the callback
    // or scene load; otherwise a paused scale could carry over.
    platform::Time::setTimeScale(1.0f);
    if (onRestart) {
        onRestart();
    } else {
        engine().LoadScene(kScenePlay);
    }
}

void PausePopup2::TouchHome() {
    if (closing_) {
        return;
    }
    closing_ = true;
    stateClosePopup = STATE_CLOSEPOPUP::HOME;
    SetBlocker(lockGroup.get(), true);
    platform::Time::setTimeScale(1.0f);
    if (onHome) {
        onHome();
    } else {
        engine().LoadScene(kSceneMenu);
    }
}

void PausePopup2::TouchRate() {
    if (onOpenRate) {
        Invoke("OpenRate", 0.5f, [this] { onOpenRate(); });
    }
}

}  // namespace tilematch
