// Plays Water Sort headless as a player would and writes screenshots of each screen:
//   watersort_screenshot_tour OUT_DIR
// A development aid for looking at the screens without a window; not a test.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "platform/core/device.h"
#include "platform/core/key_value_store.h"
#include "platform/core/persistent_data.h"
#include "platform/core/random.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "tests/support/headless_tour.h"
#include "watersort/bottle_controller.h"
#include "watersort/bottle_rules.h"
#include "watersort/game_sc_manger.h"
#include "watersort/hint_controller.h"
#include "watersort/keys.h"
#include "watersort/levle_geneartor.h"
#include "watersort/pour_solver.h"
#include "watersort/register_scenes.h"

namespace {

using namespace watersort;

// Drives the engine as a player would, one frame-stepped action at a time. `input` and `out` must
// be set before the first tap or shot, and `main` does so right after construction. Bottles,
// camera and UI objects are looked up anew on each call instead of being kept, so the helpers go
// on working after `main` loads another scene.
struct Tour {
    platform::Engine engine;
    platform::InputSystem* input = nullptr;
    std::filesystem::path out;

    // Writes the current picture to `out` as a PNG and prints the name with "ok" or the error
    // text. A failed shot does not stop the tour.
    void Shot(const std::string& name) {
        auto* render = engine.FindSystem<platform::RenderSystem>();
        const auto error = render->display()->Screenshot((out / (name + ".png")).string());
        std::printf("%s %s\n", name.c_str(), error ? error->c_str() : "ok");
    }
    void Frames(int n) { engine.StepFrames(n); }
    // Press and release each get a frame of their own, so a tap always moves the game on by two
    // frames.
    void Tap(glm::vec2 p) {
        input->QueuePointerDown(p);
        Frames(1);
        input->QueuePointerUp(p);
        Frames(1);
    }
    // Projects a world position through the main camera and drops the depth, because pointer input
    // is in screen coordinates.
    void TapWorld(const glm::vec3& w) {
        const glm::vec3 s = platform::Camera::main()->WorldToScreenPoint(w);
        Tap({s.x, s.y});
    }
    // Taps the centre of the object's rectangle on the screen. A path that finds nothing is
    // printed and answered with false. `main` ignores that answer and goes on.
    bool TapUi(const std::string& path) {
        platform::SceneObject* o = engine.Find(path);
        if (!o) {
            std::printf("missing %s\n", path.c_str());
            return false;
        }
        Tap(o->GetBehaviour<platform::RectTransform>()->screenRect().center());
        return true;
    }
    std::vector<BottleController*> Bottles() { return LevleGeneartor::instance->bottles(); }
    bool Busy() {
        for (BottleController* b : Bottles()) {
            if (b->isBusy()) {
                return true;
            }
        }
        return false;
    }
    // Translates the live bottles into the solver's form, layer 0 first. Bottles keep the order of
    // `Bottles()`, so the indices in a solution can be used on that list directly.
    levels::Puzzle Board() {
        levels::Puzzle p;
        std::vector<platform::Color> seen;
        for (BottleController* b : Bottles()) {
            levels::PuzzleBottle pb;
            pb.count = b->numberOfColorsInBottle;
            for (int i = 0; i < pb.count; ++i) {
                size_t k = 0;
                // Colours are numbered by first appearance, using the game's own comparison. Red,
                // blue, red in the first bottle and blue in the second become 1, 2, 1 and 2, with
                // two colours in all.
                while (k < seen.size() && !ColorsMatch(seen[k], b->bottleColors[i])) {
                    ++k;
                }
                if (k == seen.size()) {
                    seen.push_back(b->bottleColors[i]);
                }
                pb.layers[i] = static_cast<uint8_t>(k + 1);
            }
            p.bottles.push_back(pb);
        }
        p.colours = static_cast<int>(seen.size());
        return p;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR [category level]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    tour_support::PrepareTourProcess(out);

    Tour tour;
    tour.out = out;
    platform::Engine& engine = tour.engine;
    tour.input = &engine.System<platform::InputSystem>();
    // Rendering has to be attached before any scene is loaded, since every shot goes through the
    // render system.
    if (!tour_support::AttachHeadlessRendering(engine)) {
        return 1;
    }
    RegisterWaterSortScenes(engine);

    // Without arguments the tour plays Easy 15. A category given alone keeps level 15.
    const std::string category = argc > 2 ? argv[2] : "Easy";
    const int level = argc > 3 ? std::stoi(argv[3]) : 15;
    // The menu part runs only when that scene is registered. The game part below does not depend
    // on it.
    if (engine.scenes().Find(kSceneMenu)) {
        engine.LoadSceneNow(kSceneMenu);
        tour.Frames(20);
        tour.Shot("00_data_usage");
        tour.TapUi("Canvas/GdprPanel/Card/AcceptButton");
        tour.Frames(20);
        tour.Shot("01_menu");
        tour.Frames(150);
        tour.Shot("02_menu_later");
        tour.TapUi("Canvas/LevelsButton");
        tour.Frames(30);
        tour.Shot("02_level_list");
        tour.TapUi("Canvas/LevelPanel/Header/CloseButton");
        tour.Frames(30);
        tour.TapUi("Canvas/FollowButton");
        tour.TapUi("Canvas/FollowPanel/Card/InstagramButton");
        tour.Frames(10);
        tour.Shot("02_follow_us");
        tour.TapUi("Canvas/FollowPanel/Card/CloseFollowButton");
        tour.Frames(10);
    }
    // Stored before the game scene is loaded, so the choice is already in place when the scene
    // starts.
    platform::Prefs::SetString(kKeySelectedCategory, category);
    platform::Prefs::SetInt(kKeyCurrentLevelIndex, level);
    engine.LoadSceneNow(kSceneGame);
    tour.Frames(30);
    tour.Shot("03_level");
    tour.TapUi("Canvas/HintButton");
    // Steps frames until the hint is ready. The cap of 6000 frames keeps the tour from hanging,
    // and after it the shots are taken anyway.
    for (int i = 0; i < 6000 && HintController::instance->waiting(); ++i) {
        tour.Frames(1);
    }
    tour.Frames(20);
    tour.Shot("03_hint");
    tour.Frames(30);
    tour.Shot("03_hint_glide");

    // Solves the board as it stands on the screen, so the moves fit the level actually loaded.
    const levels::SolveResult solution = levels::Solve(tour.Board());
    if (!solution.solved()) {
        std::printf("unsolved\n");
        return 1;
    }
    bool tilted = false;
    bool completionShown = false;
    for (size_t m = 0; m < solution.moves.size(); ++m) {
        const levels::Pour& pour = solution.moves[m];
        // A pour takes two taps, first the source and then the target.
        tour.TapWorld(tour.Bottles()[pour.from]->object().position());
        if (m == 0) {
            tour.Shot("04_selected");
        }
        tour.TapWorld(tour.Bottles()[pour.to]->object().position());
        // Lets the pour finish before the next move is tapped, for at most 400 frames.
        for (int i = 0; i < 400 && tour.Busy(); ++i) {
            BottleController* source = tour.Bottles()[pour.from];
            // Waits for the third move or later and for a source whose liquid has clearly sunk
            // while it tilts. If the table gives 0.60 for its layer count, the shot is taken once
            // the fill is below 0.55. `tilted` makes it happen only once.
            if (!tilted && m >= 2 && source->pourPhase() == BottleController::PourPhase::Tilting &&
                source->bottleMaskSR->GetFloat("_FillAmount") <
                    source->fillamounts[source->numberOfColorsInBottle] - 0.05f) {
                tour.Shot("05_pour_mid_tilt");
                tilted = true;
            }
            tour.Frames(1);
        }
        // Catches the first completed bottle, but not on the last move, where the win would be in
        // the picture as well.
        if (!completionShown && LevleGeneartor::instance->bottle_fulled == 1 &&
            m + 1 < solution.moves.size()) {
            completionShown = true;
            tour.Frames(6);
            tour.Shot("06_bottle_complete");
        }
    }
    tour.Frames(30);
    tour.Shot("07_win_particles");
    tour.Frames(150);
    tour.Shot("08_win_panel");
    tour.TapUi("Canvas/WinPanel/Card/NextButton");
    tour.Frames(30);
    tour.Shot("09_next_level");
    // Nothing has been poured since the next level was opened, so this shows undo with an empty
    // history.
    tour.TapUi("Canvas/BottomBar/UndoButton");
    tour.Frames(20);
    tour.Shot("10_undo_nothing_to_undo");
    tour.TapUi("Canvas/BottomBar/AddBottleButton");
    tour.Frames(20);
    tour.Shot("11_extra_bottle");
    tour.TapUi("Canvas/BottomBar/PauseButton");
    tour.Frames(20);
    tour.Shot("11_paused");
    tour.TapUi("Canvas/PausePanel/Card/ResumeButton");
    tour.Frames(20);
    if (engine.scenes().Find(kSceneShop)) {
        engine.LoadSceneNow(kSceneShop);
        tour.Frames(30);
        tour.Shot("12_shop");
        // Set after the shop picture and before either card is tapped, so there are coins for the
        // purchases that follow.
        platform::Prefs::SetInt(kKeyCoins, 400);
        tour.TapUi("Canvas/Tabs/BottlesTab");
        tour.Frames(10);
        tour.TapUi("Canvas/BottlesPanel/List/Card1");
        tour.Frames(10);
        tour.Shot("13_shop_bottle_bought");
        tour.TapUi("Canvas/Tabs/BackgroundsTab");
        tour.Frames(10);
        tour.TapUi("Canvas/BackgroundsPanel/List/Card1");
        tour.Frames(10);
        tour.Shot("14_shop_background_bought");
        // Goes back to the game on another level, to show the items picked in the shop on a board.
        platform::Prefs::SetString(kKeySelectedCategory, "Hard");
        platform::Prefs::SetInt(kKeyCurrentLevelIndex, 200);
        engine.LoadSceneNow(kSceneGame);
        tour.Frames(30);
        tour.Shot("15_hard_200_with_new_skins");
    }
    // Failed shots and missing buttons are only printed, so 0 means that the tour reached its end.
    return 0;
}
