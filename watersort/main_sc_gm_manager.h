/*
 * Declares the menu's controller, whose public fields are the scene objects it works on and whose
 * public methods are the actions its controls call. The fields may stay unset, because the methods
 * check them before use and then skip that part.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/handle.h"
#include "platform/scene/single_instance.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace watersort {

// The Water Sort menu: play, the shop and its tabs, the data-usage panel, links, quit.
class MainSCgmManager final : public platform::SingleInstance<MainSCgmManager> {
  public:
    platform::Ref<platform::SceneObject> gdprPanel;
    platform::Ref<platform::UiText> gdprText;
    platform::Ref<platform::UiText> coinsText;
    platform::Ref<platform::SceneObject> levelPanel;
    platform::Ref<platform::SceneObject> quitPanel;
    // At most one is meant to be lit: UiHighlighter turns off the whole list before enabling its
    // argument.
    std::vector<platform::Ref<platform::UiImage>> highlighters;
    platform::Ref<platform::CanvasGroup> selectionCanvas;
    platform::Ref<platform::AudioSource> audioSource;
    // Played as one shots through audioSource; without the clip or the source there is no sound.
    std::shared_ptr<const platform::AudioClip> clickSound;
    std::shared_ptr<const platform::AudioClip> otherClickSound;

    void clickOnPlay();
    void clickOnLevelbutton();
    void clickOnShop();
    void Bottlebutton();
    void BGbutton();
    void acceptDatausage();
    void DesmissDataUsage();
    void showGdprPanel();
    void closeGdprPanel();
    void openPrivacyPolicy();
    void RateUS();
    void clickOnMoreGames();
    void clickOnInstagram();
    void clickOnFacebookBtn();
    void clickOnQuit();
    void OnQuit();
    void playClikAudio();
    void OtherClickAudio();
    void UiHighlighter(platform::UiImage* img);
    void ShowCanvas();
    // Makes the selection canvas transparent again and lets taps through.
    void HideCanvas();
    // Back to the compendium's hub.
    void openHub();

  protected:
    void OnStart() override;

  private:
    // Common path for opening and closing panels; accepts null.
    static void Show(platform::SceneObject* panel, bool show);
};

}  // namespace watersort
