// Shows Tile Match's screens headless and writes screenshots of each:
//   tilematch_screens_tour OUT_DIR
// A development aid for looking at the screens without a window; not a test.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "platform/core/device.h"
#include "platform/core/key_value_store.h"
#include "platform/core/persistent_data.h"
#include "platform/core/random.h"
#include "platform/input/input_system.h"
#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_system.h"
#include "tests/support/headless_tour.h"
#include "tilematch/config.h"
#include "tilematch/notification_popup.h"
#include "tilematch/register_scenes.h"
#include "tilematch/screens/level_end_screens.h"
#include "tilematch/screens/tile_match_style.h"

namespace {

// Holds what the tour's steps share. `input` belongs to the engine, and main must set it and `out`
// before the first Tap or Shot.
struct Tour {
    platform::Engine engine;
    platform::InputSystem* input = nullptr;
    std::filesystem::path out;

    // Writes the display's picture to a PNG in the output folder, so "01_win" becomes
    // OUT_DIR/01_win.png. A failure is only printed and the tour goes on. Needs the render system
    // and display that main attaches first.
    void Shot(const std::string& name) {
        auto* render = engine.FindSystem<platform::RenderSystem>();
        const auto error = render->display()->Screenshot((out / (name + ".png")).string());
        std::printf("%s %s\n", name.c_str(), error ? error->c_str() : "ok");
    }
    void Seconds(double s) { engine.StepSeconds(s); }
    // Presses and releases at the centre of the object's box, with a frame after each so that the
    // input system sees two separate events. A missing object is reported and skipped, and the
    // next shot then shows the screen without that tap.
    void Tap(const std::string& name) {
        platform::SceneObject* o = engine.Find(name);
        auto* rect = o ? o->GetBehaviour<platform::RectTransform>() : nullptr;
        if (!rect) {
            std::printf("missing %s\n", name.c_str());
            return;
        }
        const glm::vec2 p = rect->frame().Box().center;
        input->QueuePointerDown(p);
        engine.StepFrames(1);
        input->QueuePointerUp(p);
        engine.StepFrames(1);
    }
};

// A plain backdrop with the screens of the "Play" scene over it.
void BuildPreviewScene(platform::Engine& engine) {
    // Runs again on each load of "ScreensPreview", which is how main gets untouched screens for
    // the win, lose and pause shots.
    platform::SceneObject* canvas =
        platform::MakeCanvas(engine, "Canvas", 10, tilematch::TileMatchUiStyle());
    platform::UiImage* back = platform::AddImage(platform::MakeFillNode(engine, "Back", canvas),
                                                 tilematch::tm_colors::kBackTop);
    back->gradientBottom = tilematch::tm_colors::kBackBottom;
    tilematch::BuildLevelEndScreens(engine, canvas);
    tilematch::AddNotificationLayer(engine, canvas);
}

// The saved progress is written before the menu is loaded, so the menu is built from it. Levels 1
// to 3 get three, two and one stars to show each count in the level list.
void MenuTour(Tour& tour) {
    tilematch::Config::SetCurrLevel(12);
    tilematch::Config::SetLevelStar(1, 3);
    tilematch::Config::SetLevelStar(2, 2);
    tilematch::Config::SetLevelStar(3, 1);
    tilematch::Config::SetChestCountStar(15);
    tilematch::Config::SetPiggyBank(735);
    tilematch::Config::LoadAll();
    tour.engine.LoadSceneNow(std::string(tilematch::kSceneMenu));
    tour.Seconds(2.0);
    tour.Shot("10_menu");
    // Pairs of the button to tap and the name of its shot. The numbers 16 and 17 are left out
    // because the spin shots below use them.
    const char* screens[][2] = {{"BtnLevel", "11_level_list"}, {"BtnSpin", "12_spin"},
                                {"BtnShop", "13_shop"},        {"BtnSetting", "14_settings"},
                                {"BtnChest", "15_chest"},      {"BtnPiggy", "18_piggy"}};
    for (const auto& entry : screens) {
        tour.Tap(entry[0]);
        tour.Seconds(2.5);
        tour.Shot(entry[1]);
        // Loading the menu afresh drops the open screen, so the loop needs no close button and one
        // screen cannot cover the next.
        tour.engine.LoadSceneNow(std::string(tilematch::kSceneMenu));
        tour.Seconds(2.0);
    }
    // The spin comes last because it leaves its screen open. One shot is taken 2.5 s after the
    // press and the other 4 s later, for the reward.
    tour.Tap("BtnSpin");
    tour.Seconds(2.5);
    tour.Tap("BtnSpinCoin");
    tour.Seconds(2.5);
    tour.Shot("16_spinning");
    tour.Seconds(4.0);
    tour.Shot("17_reward");
}

}  // namespace

// Returns 2 without an output folder, 1 if headless rendering cannot be set up, and 0 once the
// tour is through, even if a tap or a shot reported a problem.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    tour_support::PrepareTourProcess(out);

    Tour tour;
    tour.out = out;
    tour.input = &tour.engine.System<platform::InputSystem>();
    if (!tour_support::AttachHeadlessRendering(tour.engine)) {
        return 1;
    }
    tour.engine.scenes().Register("ScreensPreview", -1, BuildPreviewScene);
    tilematch::RegisterTileMatchScenes(tour.engine);
    tour.engine.LoadSceneNow("ScreensPreview");
    // The pointer is good only until the next LoadSceneNow replaces the scene, so each screen is
    // looked up again after its load.
    auto* screens = tour.engine.FindBehaviour<tilematch::WinPopup2>(true);
    tilematch::Config::SetCoin(250);
    screens->ShowWinPopup(8, 2);
    tour.Seconds(1.5);
    tour.Shot("01_win");
    tour.engine.LoadSceneNow("ScreensPreview");
    tour.engine.FindBehaviour<tilematch::LosePopup2>(true)->ShowLosePopup(8, false);
    // The no-thanks button appears late, about 2.5 s after the coin button. A shorter wait would
    // leave it out of the shot and the tap below would have nothing to press.
    tour.Seconds(3.5);
    tour.Shot("02_lose_offer");
    tour.Tap("BtnNoThanks");
    tour.Seconds(3.0);
    tour.Shot("03_lose_action");
    tour.engine.LoadSceneNow("ScreensPreview");
    tour.engine.FindBehaviour<tilematch::PausePopup2>(true)->OpenPausePopup(8);
    tour.Seconds(1.0);
    tour.Shot("04_pause");
    // Opened without a reload, so the pause screen is still open underneath.
    tour.engine.FindBehaviour<tilematch::RatePopup>(true)->OpenRatePopup();
    tour.Seconds(1.0);
    tour.Shot("05_rate");
    MenuTour(tour);
    return 0;
}
