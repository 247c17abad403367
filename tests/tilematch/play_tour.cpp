// Plays Tile Match levels headless and writes screenshots along the way:
//   tilematch_play_tour OUT_DIR [LEVEL]
// A development aid for looking at the "Play" scene without a window; not a test.
#include <cstdio>
#include <cstdlib>

#include "platform/render/display.h"
#include "tests/tilematch/play_fixture.h"

namespace {

std::unique_ptr<platform::RenderSystem> RenderWithDisplay() {
    auto render = std::make_unique<platform::RenderSystem>();
    auto opened = platform::Display::OpenHeadless();
    if (opened.display) {
        render->AttachDisplay(std::move(opened.display));
    }
    return render;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tilematch_play_tour OUT_DIR [LEVEL]\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const int level = argc > 2 ? std::atoi(argv[2]) : 1;
    tilematch::testing::PlayDriver driver("tour", RenderWithDisplay());
    auto shot = [&](const std::string& name) {
        auto* render = driver.engine.FindSystem<platform::RenderSystem>();
        const auto error = render->display()->Screenshot((out / (name + ".png")).string());
        std::printf("%s %s\n", name.c_str(), error ? error->c_str() : "ok");
    };
    driver.StartLevel(level, 0.6);
    shot("tm_fly_in");
    driver.Seconds(1.6);
    shot("tm_board");
    tilematch::BoardPlay model = driver.ModelOfBoard();
    tilematch::PlayStrategy strategy;
    for (int k = 0; k < 4 && model.outcome() == tilematch::BoardPlay::Outcome::Playing; ++k) {
        const int tap = strategy.ChooseTap(model);
        driver.TapTile(tap);
        model.Tap(tap);
        driver.Seconds(0.45);
    }
    shot("tm_bar");
    const auto outcome = driver.PlayWithStrategy(model);
    std::printf("outcome %d\n", static_cast<int>(outcome));
    driver.Seconds(1.5);
    shot("tm_end");
    return 0;
}
