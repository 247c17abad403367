// Plays tile-bar levels headless and writes screenshots along the way:
//   tilebar_tour OUT_DIR [LEVEL]
// The floors sliding in, the board, the bar holding tiles, the win screen, and a refused level.
// A development aid for looking at the "TileBar" scene without a window; not a test.
#include <cstdio>
#include <cstdlib>

#include "platform/render/display.h"
#include "tests/tilematch/tilebar_fixture.h"

namespace {

using tilematch::tilebar::testing::TileBarDriver;

std::unique_ptr<platform::RenderSystem> RenderWithDisplay() {
    auto render = std::make_unique<platform::RenderSystem>();
    auto opened = platform::Display::OpenHeadless();
    if (opened.display) {
        render->AttachDisplay(std::move(opened.display));
    }
    return render;
}

void Shot(TileBarDriver& driver, const std::filesystem::path& out, const std::string& name) {
    auto* render = driver.engine.FindSystem<platform::RenderSystem>();
    const auto error = render->display()->Screenshot((out / (name + ".png")).string());
    std::printf("%s %s\n", name.c_str(), error ? error->c_str() : "ok");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tilebar_tour OUT_DIR [LEVEL]\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const int number = argc > 2 ? std::atoi(argv[2]) : 12;
    std::filesystem::create_directories(out);
    TileBarDriver driver("tour", TILEBAR_DATA_DIR, RenderWithDisplay());
    platform::Prefs::SetInt("CURREN_LEVEL", number);
    driver.Open(0.1);
    Shot(driver, out, "slide_in");
    driver.Seconds(0.7);
    Shot(driver, out, "board");
    const std::vector<tilematch::tilebar::Tile*> tiles = TileBarDriver::DealtTiles();
    tilematch::tilebar::BarBoard model = driver.ModelOf(tiles, number);
    const std::vector<int> taps = tilematch::tilebar::FindWinningTaps(model);
    for (size_t i = 0; i < taps.size(); ++i) {
        driver.Tap(tiles[static_cast<size_t>(taps[i])]->object());
        driver.Seconds(0.9);
        if (i == taps.size() / 2) {
            Shot(driver, out, "mid_play");
        }
    }
    driver.Seconds(1.5);
    Shot(driver, out, "win");
    return 0;
}
