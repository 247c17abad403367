/*
 * Runs the main menu: start-up, play buttons, cash offers, store tabs, settings and reset. OnStart
 * loads the saved progress, and StartFunction follows shortly after to apply settings, attach
 * listeners and fill in what the panels show. Progress lives in the SaveData record shared through
 * _saveData and is written with Tarn_SaveLoad, while device settings and one-time flags live in
 * Prefs. Actions that change progress follow one pattern: change the record, save it, then refresh
 * the display. Scene changes go through loadScene, and OnUpdate moves the loading bar.
 */
#include "parkingjam_menu/tarn_main_menu.h"

#include <string>

#include "parkingjam/model/challenge_rules.h"
#include "parkingjam_menu/menu_ranges.h"
#include "parkingjam_menu/store_script.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/device.h"
#include "platform/core/key_value_store.h"
#include "platform/core/log.h"
#include "platform/haptics/haptics.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_registry.h"
#include "platform/scene/time.h"
#include "platform/ui/animated_view.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "services/firebase_analytics.h"
#include "services/open_url.h"
#include "services/tarn_ads_manager.h"
#include "shell/app_links.h"
#include "shell/helper.h"
#include "shell/progress/colour_blind_mode.h"
#include "shell/progress/game_manager.h"
#include "shell/progress/save_data.h"
#include "shell/progress/tarn_save_load.h"
#include "shell/screen_fader.h"

namespace {

using platform::Color;
using platform::Prefs;
using platform::SceneObject;

void Show(const platform::Ref<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.get()) {
        o->SetActive(shown);
    }
}

// Buttons are addressed by the position of their children, so the child order set by the scene
// builder matters. An index past the end is ignored.
void ShowChild(SceneObject* parent, std::size_t index, bool shown) {
    if (parent && index < parent->childCount()) {
        parent->child(index)->SetActive(shown);
    }
}

// Expects the label to be the holder's first child and leaves the text alone otherwise.
void WriteText(SceneObject* holder, const std::string& text) {
    if (!holder || holder->childCount() == 0) {
        return;
    }
    if (auto* label = holder->child(0)->GetBehaviour<platform::UiText>()) {
        label->text = text;
    }
}

void SetUsable(SceneObject* object, bool usable) {
    if (auto* button = object ? object->GetBehaviour<platform::Button>() : nullptr) {
        button->setInteractable(usable);
    }
}

void Analytics(std::string_view name, std::string_view value) {
    // The event name is also used as the name of its single parameter.
    FirebaseAnalytics::Event(name, name, value);
}

}  // namespace

void Tarn_MainMenu::OnCreate() {
    // The first menu created keeps the slot; a second one does not replace it.
    if (!instance) {
        instance = this;
    }
}

void Tarn_MainMenu::OnDestroy() {
    // Only the menu that owns the slot clears it, so destroying another one leaves the instance
    // valid.
    if (instance == this) {
        instance = nullptr;
    }
}

// ---- start-up -------------------------------------------------------------------------------

void Tarn_MainMenu::OnStart() {
    // Comes first because the rest of start-up reads the record, and _saveData is taken from
    // SaveData::Instance only after this reload.
    Tarn_SaveLoad::ReloadProgress();
    GameManager::Instance().Initialized = true;
    // Only a fader that a game left on screen is faded out: from the splash there is nothing to
    // fade, and a second of black would hide the menu and hold its first taps.
    ScreenFader* fader = ScreenFader::Instance.get();
    if (fader && fader->image && fader->image->object().activeSelf()) {
        fader->FadeOut(1.0f, {}, true);
    }
    _saveData = SaveData::Instance;
    // The record is written back only when the range check returns true.
    if (menu_ranges::KeepProgressInRange(*_saveData, vehiclesPriceArr, trailsPriceArr)) {
        Tarn_SaveLoad::SaveProgress();
    }
    Invoke("ShowAds", 0.5f, [] { Tarn_AdsManager::ShowBanner(); });
    // Runs 0.1 seconds later, after ChooseFirstPlayQuality below has finished, so a quality level
    // stored there is already found by ApplyStoredSettings.
    Invoke("StartFunction", 0.1f, [this] { StartFunction(); });
    ChooseFirstPlayQuality();
}

void Tarn_MainMenu::ChooseFirstPlayQuality() {
    if (Prefs::GetInt("FirstPlay") != 0) {
        return;
    }
    // Above 4000 MB the highest level is chosen and stored. At 4000 or less no level is stored
    // here, and ApplyStoredSettings then shows the one the engine runs at.
    if (platform::Device().systemMemoryMb > 4000) {
        selectQualitylevel(2);
    }
    Prefs::SetInt("FirstPlay", 1);
    Prefs::Save();
}

void Tarn_MainMenu::StartFunction() {
    // Time scale, audio pause and the challenge flag are global and outlast a scene, so the menu
    // puts them back to their normal state before anything else.
    platform::Time::setTimeScale(1.0f);
    platform::AudioListener::SetPause(false);
    GameManager::Instance().isChallangeLevel = false;
    Show(ExitDialogue, false);
    // Stored values go into the controls before the listeners are attached, so filling them in
    // does not count as the player changing a setting.
    ApplyStoredSettings();
    ListenToControls();
    GivePowerUpsGift();
    RefreshCounters();
    FillStoreEntries();
    ChallangeModeUnlockingMethod();
    UnlockLotManagement();
    Invoke("DelayFirebaseCall", 1.0f, [] { Analytics("menu_started", "started"); });
}

void Tarn_MainMenu::ApplyStoredSettings() {
    // With no stored volume the listener keeps its current level, and the slider below is set from
    // the listener, so it shows the real volume in both cases.
    if (Prefs::HasKey("MASTER_VOLUME")) {
        platform::AudioListener::SetVolume(
            menu_ranges::VolumeInRange(Prefs::GetFloat("MASTER_VOLUME")));
    }
    if (platform::Slider* slider = sfxSlider.get()) {
        slider->SetValueWithoutNotify(platform::AudioListener::Volume());
    }
    if (Prefs::HasKey("QualityLevel")) {
        selectQualitylevel(menu_ranges::QualityLevelInRange(Prefs::GetInt("QualityLevel")));
    } else {
        // Nothing chosen yet: the toggles show the quality the engine runs at.
        qualityindex = menu_ranges::QualityLevelInRange(platform::Device().qualityLevel);
        // Only the toggles are set here. QualityLevel is not written, so the player's choice still
        // counts as not made.
        for (int k = 0; k < 3; ++k) {
            if (platform::Toggle* t = qualityButtons[static_cast<std::size_t>(k)].get()) {
                t->SetIsOnWithoutNotify(k == qualityindex);
            }
        }
    }
    if (platform::Toggle* t = vibration.get()) {
        t->SetIsOnWithoutNotify(_saveData->usevibration);
    }
    if (platform::Toggle* t = colourBlind.get()) {
        t->SetIsOnWithoutNotify(ColourBlindMode::IsOn());
    }
}

// Connects the settings controls to their handlers. AddListener adds to what is there, so this
// should run once per set of controls. The callbacks hold a Ref to the menu and test it, as a
// control may report a change when the menu is gone.
void Tarn_MainMenu::ListenToControls() {
    platform::Ref<Tarn_MainMenu> self(this);
    for (int k = 0; k < 3; ++k) {
        if (platform::Toggle* t = qualityButtons[static_cast<std::size_t>(k)].get()) {
            // The toggle's new value is ignored: any change on button k selects level k. Tapping
            // the level that is already on therefore switches it back on rather than leaving none
            // chosen.
            t->onValueChanged.AddListener([self, k](bool) {
                if (self) {
                    self->selectQualitylevel(k);
                }
            });
        }
    }
    if (platform::Toggle* t = vibration.get()) {
        t->onValueChanged.AddListener([self](bool on) {
            if (self) {
                self->selectVibration(on);
            }
        });
    }
    if (platform::Toggle* t = colourBlind.get()) {
        t->onValueChanged.AddListener([self](bool on) {
            if (self) {
                self->selectColourBlind(on);
            }
        });
    }
    if (platform::Slider* s = sfxSlider.get()) {
        // The reported value is not needed, as SetSoundVolume reads the slider itself.
        s->onValueChanged.AddListener([self](float) {
            if (self) {
                self->SetSoundVolume();
            }
        });
    }
}

// Hands out the starting power-ups once, guarded by a Prefs flag. The counts are set to 2, not
// raised by 2, and the three tutorial flags are cleared along with them.
void Tarn_MainMenu::GivePowerUpsGift() {
    if (Prefs::GetInt("PowerUpsGift") != 0) {
        return;
    }
    Prefs::SetInt("PowerUpsGift", 1);
    Prefs::Save();
    _saveData->BarrierPowerUps = 2;
    _saveData->CharacterPowerUps = 2;
    _saveData->HammerPowerUps = 2;
    _saveData->BarrierPowerUpTutorial = false;
    _saveData->CharacterPowerUpTutorial = false;
    _saveData->HammerPowerUpTutorial = false;
    Tarn_SaveLoad::SaveProgress();
    // The announcement takes no taps and leaves by itself, so the menu stays in play.
    if (SceneObject* panel = giftPanel.get()) {
        if (auto* view = panel->GetBehaviour<platform::AnimatedView>()) {
            view->Show();
            platform::Ref<platform::AnimatedView> shown(view);
            // The panel is hidden after kGiftSeconds through a Ref, so nothing happens if the view
            // has been destroyed in the meantime.
            Invoke("HideGift", kGiftSeconds, [shown] {
                if (shown) {
                    shown->Hide();
                }
            });
        }
    }
}

// Gives the store its ownership entries, which StoreItem needs to tell owned from locked. It acts
// only when at least one of the two lists is empty.
void Tarn_MainMenu::FillStoreEntries() {
    SaveData& save = *_saveData;
    if (!save.vehiclesPack.empty() && !save.trailsPack.empty()) {
        return;
    }
    // Each list gets its six entries; one that already has them keeps them.
    for (std::size_t j = save.vehiclesPack.size(); j < kStoreItems; ++j) {
        // The second value is the locked flag: entry 0 starts owned and the later ones locked. An
        // empty list gets entries 0 to 5, so a new player has one look and one trail.
        save.vehiclesPack.push_back({vehiclesPriceArr[j], j != 0});
    }
    for (std::size_t j = save.trailsPack.size(); j < kStoreItems; ++j) {
        save.trailsPack.push_back({trailsPriceArr[j], j != 0});
    }
    Tarn_SaveLoad::SaveProgress();
}

void Tarn_MainMenu::ChallangeModeUnlockingMethod() {
    // Challenges count from 1 and the array from 0, so challenge 1 is in slot 0. On a button,
    // children 0 and 1 each hold a price label, child 1 is shown only once the challenge is
    // cleared, and child 3 is shown while it is locked.
    for (int k = 1; k <= kChallengeCount; ++k) {
        SceneObject* button = challangeLevelsArr[static_cast<std::size_t>(k - 1)].get();
        if (!button) {
            continue;
        }
        const bool open = parkingjam::ChallengeUnlocked(k, _saveData->ParkingLevel,
                                                        _saveData->ParkingJamModeCompleted);
        ShowChild(button, 3, !open);
        SetUsable(button, open);
        const std::string price = std::to_string(parkingjam::ChallengePrice(k));
        if (button->childCount() > 1) {
            WriteText(button->child(0), price);
            WriteText(button->child(1), price);
        }
        ShowChild(button, 1, Prefs::GetInt(parkingjam::ChallengeClearedKey(k)) == 1);
    }
}

// Open from level 2 on, or once the stored flag is set. Without a record it is closed, so a true
// result also means _saveData can be used.
bool Tarn_MainMenu::lotManagementUnlocked() const {
    return _saveData && (_saveData->ParkingLevel > 1 || _saveData->isLotManagementUnlocked);
}

void Tarn_MainMenu::UnlockLotManagement() {
    SceneObject* button = lotMngmntModeBtn.get();
    const bool open = lotManagementUnlocked();
    // Passing the level once sets the flag for good, so later checks no longer depend on the
    // level. The save happens only on that first change.
    if (open && !_saveData->isLotManagementUnlocked) {
        _saveData->isLotManagementUnlocked = true;
        Tarn_SaveLoad::SaveProgress();
    }
    SetUsable(button, open);
    ShowChild(button, 0, !open);
}

// Redraws the numbers on the menu and, through storeCounters, in the store's header. Call it after
// any change to cash, coins, score or level, as the labels do not follow the record by themselves.
void Tarn_MainMenu::RefreshCounters() {
    if (!_saveData) {
        return;
    }
    const SaveData& save = *_saveData;
    if (platform::UiText* t = availableCash.get()) {
        t->text = std::to_string(save.Cash);
    }
    if (platform::UiText* t = availableCoins.get()) {
        t->text = std::to_string(save.Coins);
    }
    if (platform::UiText* t = totalScore.get()) {
        t->text = std::to_string(save.Score);
    }
    if (platform::UiText* t = levelLabel.get()) {
        t->text = "Level " + std::to_string(save.ParkingLevel);
    }
    if (Store* store = storeCounters.get()) {
        store->Refresh();
    }
    bool claimWaits = false;
    for (int i = 0; i < SaveData::kTaskCount; ++i) {
        // One task that is completed but not yet claimed is enough to show the badge. With two
        // tasks completed and one claimed it stays on.
        claimWaits |= save.taskCompleted[static_cast<std::size_t>(i)] &&
                      !save.taskClaimed[static_cast<std::size_t>(i)];
    }
    Show(tasksBadge, claimWaits);
}

// ---- playing --------------------------------------------------------------------------------

void Tarn_MainMenu::onMenuPlayClick(int modeNum) {
    // Mode 0 is the parking game and mode 1 the "gameplay" scene.
    if (modeNum == 0) {
        loadScene("ParkingJam");
    } else if (modeNum == 1) {
        loadScene("gameplay");
    }
    Analytics("menu_ended", "ended");
}

// Takes the price on every play, not just the first. Whether the challenge is open is not tested
// here: ChallangeModeUnlockingMethod keeps the buttons of locked ones unusable.
void Tarn_MainMenu::PlayChallangeLevel(int num) {
    if (num < 1 || num > kChallengeCount || !_saveData) {
        platform::LogWarning("challenge level " + std::to_string(num) + " does not exist");
        return;
    }
    const int price = parkingjam::ChallengePrice(num);
    // Coins equal to the price are enough. A refusal returns before anything is paid or any scene
    // is loaded.
    if (_saveData->Coins < price) {
        Helper::ShowMessage(challangeModeToast.get(), "Not enough coins to play this challange",
                            Color::Black(), 2.0f);
        return;
    }
    _saveData->Coins -= price;
    Tarn_SaveLoad::SaveProgress();
    RefreshCounters();
    // The number and the flag are how the ParkingJam scene is told to run a challenge, so both are
    // set before the load starts. StartFunction clears the flag when the menu is back.
    GameManager::Instance().CurrentChallangeLevel = num;
    GameManager::Instance().isChallangeLevel = true;
    loadScene("ParkingJam");
}

void Tarn_MainMenu::OpenLotManagement() {
    // Asks the same question that decides whether the button is usable, so a call from elsewhere
    // cannot open the mode early.
    if (lotManagementUnlocked()) {
        loadScene("LotManagementAStar");
    }
}

void Tarn_MainMenu::loadScene(const std::string& name) {
    if (loading_) {
        return;  // one load at a time: a second tap would replace the first
    }
    Show(loadingscreen, true);
    if (platform::UiImage* bar = fillbar.get()) {
        bar->fillAmount = 0.0f;
    }
    // The handle doubles as the busy mark: while it is set, further loads and the back key are
    // ignored, and OnUpdate reads its progress.
    loading_ = engine().LoadSceneAsync(name);
}

void Tarn_MainMenu::OnUpdate() {
    if (platform::Input::GetBackKeyDown()) {
        OnBackKey();
    }
    platform::UiImage* bar = fillbar.get();
    if (!loading_ || !bar) {
        return;
    }
    // Progress of 0.45 fills 45 percent of the bar, and anything from 0.9 up shows it full.
    bar->fillAmount = loading_->progress >= 0.9f ? 1.0f : loading_->progress;
}

void Tarn_MainMenu::OnBackKey() {
    if (loading_) {
        return;
    }
    SceneObject* root = panelsRoot.get();
    // Goes from the last child to the first, so the panel on top closes first, one per key press.
    // The test before the decrement keeps the unsigned index from wrapping: three children give 2,
    // 1, 0, and a missing root gives no pass at all.
    for (std::size_t i = root ? root->childCount() : 0; i-- > 0;) {
        SceneObject* panel = root->child(i);
        auto* view = panel->GetBehaviour<platform::AnimatedView>();
        // The gift announcement is passed over because it leaves on its own timer; otherwise it
        // would use up the key press.
        if (panel != giftPanel.get() && panel->activeSelf() && view && view->isVisible()) {
            if (panel->name() == "SettingsPanel") {
                cancelSettings();  // leaving the settings by the back key keeps nothing unsaved
            }
            view->Hide();
            return;
        }
    }
    // Reached only when no open panel was found, so the back key asks about leaving the game only
    // from the bare menu.
    if (SceneObject* exit = ExitDialogue.get()) {
        if (auto* view = exit->GetBehaviour<platform::AnimatedView>()) {
            view->Show();
        }
    }
}

// ---- cash for coins -------------------------------------------------------------------------

void Tarn_MainMenu::PurchaseCashByCoins(int Offid) {
    // The ids and amounts have to agree with the offers shown by CashTab in the store panel. Offer
    // 3 gives 350 cash for 7000 coins.
    switch (Offid) {
        case 1:
            amountToaddCash = 100;
            coinsToDeduct = 3000;
            break;
        case 2:
            amountToaddCash = 200;
            coinsToDeduct = 5000;
            break;
        case 3:
            amountToaddCash = 350;
            coinsToDeduct = 7000;
            break;
        default:
            break;  // the offer chosen last stays
    }
    // Having exactly the price is enough. On a refusal only the message appears, and cash and
    // coins stay as they are.
    if (_saveData->Coins < coinsToDeduct) {
        Helper::ShowMessage(toastMsg.get(), "NOT ENOUGH COINS", Color::Black(), 3.0f);
        return;
    }
    _saveData->Cash += amountToaddCash;
    _saveData->Coins -= coinsToDeduct;
    Tarn_SaveLoad::SaveProgress();
    RefreshCounters();
}

// ---- store tabs -----------------------------------------------------------------------------

void Tarn_MainMenu::OpenStorePanel(int index) {
    // Tabs are 0 vehicles, 1 trails and 2 cash, the order in which BuildStorePanel fills btnsArr
    // and panelsArr.
    if (index < 0 || index > 2) {
        platform::LogWarning("store tab " + std::to_string(index) + " does not exist");
        return;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const bool chosen = static_cast<int>(i) == index;
        if (platform::Button* b = btnsArr[i].get()) {
            // The open tab's own button is made unusable, so it cannot be tapped again, and its
            // child 0, the highlight, is switched on. The loop sets the other two the opposite way
            // in the same pass.
            b->setInteractable(!chosen);
            ShowChild(&b->object(), 0, chosen);
        }
        Show(panelsArr[i], chosen);
    }
}

void Tarn_MainMenu::openStore(int index) {
    // Hides the three panels first and then shows the one asked for; an index outside 0 to 2
    // leaves them hidden.
    for (const auto& panel : panelsArr) {
        Show(panel, false);
    }
    if (index >= 0 && index < 3) {
        Show(panelsArr[static_cast<std::size_t>(index)], true);
    }
}

// ---- settings -------------------------------------------------------------------------------

void Tarn_MainMenu::selectQualitylevel(int index) {
    // Brought into range first because the same number is stored, compared with the toggles and
    // turned into a render quality: 2 is High, 1 is Med and 0 is Low.
    index = menu_ranges::QualityLevelInRange(index);
    qualityindex = index;
    platform::Device().qualityLevel = index;
    platform::RenderQuality() = index == 2 ? High : index == 1 ? Med : Low;
    // Quality is stored at once, unlike the volume, which waits for saveSettings. Leaving the
    // settings by the back key therefore keeps it.
    Prefs::SetInt("QualityLevel", index);
    Prefs::Save();
    for (int k = 0; k < 3; ++k) {
        if (platform::Toggle* t = qualityButtons[static_cast<std::size_t>(k)].get()) {
            // Set without notifying, since the listeners on these toggles call this very method
            // and would start it again.
            t->SetIsOnWithoutNotify(k == index);
        }
    }
}

// Makes the change audible while the slider moves but stores nothing; saveSettings keeps it and
// cancelSettings undoes it.
void Tarn_MainMenu::SetSoundVolume() {
    if (platform::Slider* slider = sfxSlider.get()) {
        platform::AudioListener::SetVolume(slider->value());
    }
}

void Tarn_MainMenu::saveSettings() {
    if (platform::Slider* slider = sfxSlider.get()) {
        Prefs::SetFloat("MASTER_VOLUME", slider->value());
    }
    Prefs::Save();
}

// Puts the stored volume back into both the listener and the slider. With 0.4 stored and the
// slider moved to 0.9, both return to 0.4.
void Tarn_MainMenu::cancelSettings() {
    // Never saved: back to full volume, the level every game starts at, rather than the
    // silence a missing key would read as.
    const float stored = Prefs::HasKey("MASTER_VOLUME")
                             ? menu_ranges::VolumeInRange(Prefs::GetFloat("MASTER_VOLUME"))
                             : 1.0f;
    platform::AudioListener::SetVolume(stored);
    if (platform::Slider* slider = sfxSlider.get()) {
        // Silent, because the listener already has this value and the slider's handler would only
        // set it again.
        slider->SetValueWithoutNotify(stored);
        slider->UpdateVisuals();
    }
}

void Tarn_MainMenu::selectVibration(bool value) {
    // Kept in the progress record rather than in Prefs, which is why ResetSaveData has to update
    // this toggle as well.
    _saveData->usevibration = value;
    Tarn_SaveLoad::SaveProgress();
    if (value) {
        platform::Haptics::Impact(platform::ImpactStyle::Light);  // the player feels it is on
    }
}

void Tarn_MainMenu::selectColourBlind(bool value) {
    ColourBlindMode::Set(value);
}

// ---- links, exit, reset ---------------------------------------------------------------------

void Tarn_MainMenu::ShowRateUs() {
    // The address is the store page followed by the app's identifier, so the first part must end
    // where the identifier begins.
    OpenUrl(std::string(Links().storePage) + Links().appIdentifier);
}

void Tarn_MainMenu::MoreFunBtn() {
    OpenUrl(Links().developerPage);
}

void Tarn_MainMenu::privacyBtn() {
    OpenUrl(privacyLink);
}

void Tarn_MainMenu::Exit() {
    engine().Quit();
}

// Starts the progress over without leaving the menu. The display methods called at the end are the
// ones StartFunction uses, so the menu looks as it would after a fresh start.
void Tarn_MainMenu::ResetSaveData() {
    Tarn_SaveLoad::DeleteProgress();
    SaveData::Instance = std::make_shared<SaveData>();
    // The menu holds its own pointer to the record. Without this line it would go on reading and
    // saving the old one while the store cards used the new one.
    _saveData = SaveData::Instance;
    Tarn_SaveLoad::LoadProgress();
    // Has to follow the load, as it fills only lists that are still empty and then saves the
    // result.
    FillStoreEntries();
    RefreshCounters();
    ChallangeModeUnlockingMethod();
    UnlockLotManagement();
    if (platform::Toggle* t = vibration.get()) {
        // Shows the new record's value without running selectVibration, which would save again and
        // could make the phone buzz.
        t->SetIsOnWithoutNotify(_saveData->usevibration);
    }
}
