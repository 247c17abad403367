/*
 * Turns a click on the button into a started level: the number is checked, written to the record
 * and saved before the menu's play call, so play begins with the chosen level already stored.
 */
#include "parkingjam_menu/level_information.h"

#include "parkingjam_menu/menu_ranges.h"
#include "parkingjam_menu/tarn_main_menu.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "shell/progress/save_data.h"
#include "shell/progress/tarn_save_load.h"

void LevelInformation::OnStart() {
    platform::Ref<LevelInformation> self(this);
    // The handle is tested again at each stage, as the object may be gone by then.
    Invoke("AddListener", 0.25f, [self] {
        platform::Button* button = self ? self->object().GetBehaviour<platform::Button>() : nullptr;
        if (button) {
            button->onClick.AddListener([self] {
                if (self) {
                    self->SetLevelToPlay();
                }
            });
        }
    });
}

void LevelInformation::SetLevelToPlay() {
    if (!SaveData::Instance) {
        return;
    }
    // With 66 the last level, 0 and 67 both leave the record as it was.
    if (levelNum < 1 || levelNum > menu_ranges::kLastParkingLevel) {
        platform::LogWarning("level button " + std::to_string(levelNum) + " has no level");
        return;
    }
    SaveData::Instance->ParkingLevel = levelNum;
    Tarn_SaveLoad::SaveProgress();
    if (Tarn_MainMenu* menu = Tarn_MainMenu::instance.get()) {
        menu->onMenuPlayClick(0);
    }
}
