/*
 * Maps a button index to a scene name and starts loading that scene; an index with no case returns
 * before a load is requested.
 */
#include "shell/select_mode.h"

#include "platform/scene/engine.h"

void SelectMode::Select_Mode(int index) {
    const char* scene = nullptr;
    switch (index) {
        case 1:
            scene = "ParkingJam";
            break;
        case 2:
            scene = "gameplay";
            break;
        case 3:
            scene = "Loading";
            break;
        case 4:
            scene = "MainMenu_WaterSort";
            break;
        default:
            return;
    }
    (void)engine().LoadSceneAsync(scene);
}
