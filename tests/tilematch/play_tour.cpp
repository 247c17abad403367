// Plays Tile Match levels headless and writes screenshots along the way:
//   tilematch_play_tour OUT_DIR [LEVEL]
// The level is won by the level tool's strategy (fly-in, board, a triple forming, win), then
// a later level is lost by a careless player who never taps a kind already in the bar.
// A development aid for looking at the "Play" scene without a window; not a test.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/render/display.h"
#include "tests/tilematch/play_fixture.h"

namespace {

using tilematch::BoardPlay;
using tilematch::testing::PlayDriver;

std::unique_ptr<platform::RenderSystem> RenderWithDisplay() {
    auto render = std::make_unique<platform::RenderSystem>();
    auto opened = platform::Display::OpenHeadless();
    if (opened.display) {
        render->AttachDisplay(std::move(opened.display));
    }
    return render;
}

void Shot(PlayDriver& driver, const std::filesystem::path& out, const std::string& name) {
    auto* render = driver.engine.FindSystem<platform::RenderSystem>();
    const auto error = render->display()->Screenshot((out / (name + ".png")).string());
    std::printf("%s %s\n", name.c_str(), error ? error->c_str() : "ok");
}

void PlayToWin(PlayDriver& driver, const std::filesystem::path& out) {
    BoardPlay model = driver.ModelOfBoard();
    tilematch::PlayStrategy strategy;
    bool tripleShown = false;
    while (model.outcome() == BoardPlay::Outcome::Playing) {
        const int tap = strategy.ChooseTap(model);
        if (tap < 0 || !driver.TapTile(tap)) {
            break;
        }
        const int kind = model.KindOf(tap);
        const bool makesTriple = std::count(model.bar().begin(), model.bar().end(), kind) == 2;
        model.Tap(tap);
        if (makesTriple && !tripleShown && model.RemainingOnBoard() < model.TileCount() - 6) {
            driver.Seconds(0.2);
            Shot(driver, out, "tm_triple");
            driver.Seconds(0.2);
            Shot(driver, out, "tm_triple_vanish");
            tripleShown = true;
        }
        driver.Seconds(0.45);
    }
    driver.Seconds(2.0);
    Shot(driver, out, "tm_win");
}

void PlayToLose(PlayDriver& driver, const std::filesystem::path& out) {
    BoardPlay model = driver.ModelOfBoard();
    while (model.outcome() == BoardPlay::Outcome::Playing) {
        const std::vector<int> touchable = model.Touchable();
        auto fresh = std::find_if(touchable.begin(), touchable.end(), [&](int t) {
            return std::find(model.bar().begin(), model.bar().end(), model.KindOf(t)) ==
                   model.bar().end();
        });
        const int tap = fresh != touchable.end() ? *fresh : touchable.front();
        if (!driver.TapTile(tap)) {
            break;
        }
        model.Tap(tap);
        // An earlier landing's check may end the level before this one's: look just after it lands.
        driver.Seconds(model.bar().size() == 7 ? 0.28 : 0.45);
        if (model.bar().size() == 7) {
            Shot(driver, out, "tm_full_bar");
        }
        if (model.bar().size() == 6) {
            driver.TapNamed("BtnHint");
            driver.Seconds(0.3);
            Shot(driver, out, "tm_hint_at_six");
        }
    }
    driver.Seconds(3.5);
    Shot(driver, out, "tm_lose");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tilematch_play_tour OUT_DIR [LEVEL]\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const int level = argc > 2 ? std::atoi(argv[2]) : 1;
    {
        PlayDriver driver("tour", RenderWithDisplay());
        platform::Prefs::SetInt("tut_1", 1);
        driver.StartLevel(level, 0.6);
        Shot(driver, out, "tm_fly_in");
        driver.Seconds(1.6);
        Shot(driver, out, "tm_board");
        driver.TapNamed("BtnHint");
        driver.Seconds(0.5);
        Shot(driver, out, "tm_hint");
        PlayToWin(driver, out);
    }
    // The first-level tutorial, the suggest tutorial of level 3 and the idle hand of level 5.
    for (const int tutorial : {1, 3, 5}) {
        PlayDriver driver("tour_tut", RenderWithDisplay());
        driver.StartLevel(tutorial);
        driver.Seconds(tutorial == 5 ? 10.5 : 0.5);
        Shot(driver, out, "tm_help_" + std::to_string(tutorial));
    }
    {
        // Six lone kinds in the bar: the hint's dead-end message.
        PlayDriver driver("tour_dead_end", RenderWithDisplay());
        driver.StartLevel(level);
        for (int kind = 20; kind < 26; ++kind) {
            tilematch::ItemTile* tile = PlayDriver::Touchable().front();
            tile->itemType = kind;
            driver.TapItemTile(*tile);
            driver.Seconds(0.45);
        }
        driver.TapNamed("BtnHint");
        driver.Seconds(0.3);
        Shot(driver, out, "tm_hint_dead_end");
    }
    PlayDriver driver("tour_lose", RenderWithDisplay());
    driver.StartLevel(std::min(level + 30, tilematch::kLevelCount));
    PlayToLose(driver, out);
    return 0;
}
