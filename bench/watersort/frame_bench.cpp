// One frame of Water Sort's largest board (Hard 200: 14 bottles) while a bottle pours: the
// frame loop with every bottle's liquid and glass recorded, with and without rasterising; then
// recorded and rasterised with the current triangle filler and with the reference one; and
// rasterised with the colour-blind mode on (a symbol on every layer).
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/render/filler_comparison.h"

#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "platform/core/device.h"
#include "platform/core/key_value_store.h"
#include "platform/core/persistent_data.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_system.h"
#include "shell/progress/colour_blind_mode.h"
#include "tests/platform/render/reference_surface_filler.h"
#include "watersort/bottle_controller.h"
#include "watersort/keys.h"
#include "watersort/levle_geneartor.h"
#include "watersort/register_scenes.h"

namespace {

using namespace watersort;

// Runs the real game scene with one bottle pouring over and over, and times single engine frames
// of it. The constructor picks the level through preferences, which must be written before the
// scene loads, and attaches a display only when asked to rasterise. StartPour refills the same two
// bottles and taps them; Pouring then tells the timing loops when the next pour is due, which they
// start with the timer paused. The side-by-side run attaches no display and hands each recorded
// frame to a FillerComparison instead.
class PourBench {
  public:
    explicit PourBench(bool rasterise, bool colourBlind = false) {
        const auto folder = std::filesystem::temp_directory_path() / "watersort_frame_bench";
        std::filesystem::remove_all(folder);
        platform::PersistentData::SetFolder(folder);
        platform::Prefs::Open(folder / "prefs.sqlite");
        platform::Prefs::SetInt(kKeyGdprStatus, 0);
        platform::Prefs::SetString(kKeySelectedCategory, "Hard");
        platform::Prefs::SetInt(kKeyCurrentLevelIndex, 200);
        // Set in both cases, so that a benchmark without the mode does not inherit it from one
        // that ran earlier in the same process.
        ColourBlindMode::Set(colourBlind);
        platform::Device().screenWidth = 540;
        platform::Device().screenHeight = 960;
        input_ = &engine_.System<platform::InputSystem>();
        engine_.AddSystem(
            std::make_unique<platform::AudioSystem>(std::make_unique<platform::SilentOutput>()));
        auto& ui = engine_.System<platform::UiSystem>();
        auto render = std::make_unique<platform::RenderSystem>();
        // Taken before the unique_ptr is moved into the engine, which owns the system from then
        // on; the pointer is good only while engine_ lives.
        render_ = render.get();
        // Without a display the frame loop still records its draw list, which is what the Recorded
        // and side-by-side benchmarks need.
        if (rasterise) {
            auto opened = platform::Display::OpenHeadless();
            // Every frame, as a window would: this times the rasteriser.
            opened.display->SetRasterization(platform::Display::Rasterization::EveryFrame);
            render->AttachDisplay(std::move(opened.display));
        }
        // The lambda holds a reference to the UI system inside engine_, not a copy, so it must not
        // outlive the engine.
        render->AddOverlayPainter(platform::UiSystem::kPaintOrder,
                                  [&ui](platform::DrawList& list) { ui.Paint(list); });
        engine_.AddSystem(std::move(render));
        RegisterWaterSortScenes(engine_);
        engine_.LoadSceneNow(kSceneGame);
        engine_.StepFrames(3);
    }
    ~PourBench() { platform::Prefs::Close(); }

    // Starts a pour from the first bottle into an empty one, after the previous one is home.
    void StartPour() {
        // The first and last bottles are used for each pour, so the board needs at least two for
        // source and target to differ.
        auto bottles = LevleGeneartor::instance->bottles();
        BottleController* source = bottles.front();
        BottleController* target = bottles.back();
        // Waits until both bottles are free, but for at most 600 frames, so a bottle that stays
        // busy cannot hang the benchmark; after that the pour is set up regardless.
        for (int i = 0; i < 600 && (source->isBusy() || target->isBusy()); ++i) {
            engine_.StepFrames(1);
        }
        // The counts are forced to 4 and 0 because the previous pour changed them. This makes the
        // same pour repeatable without end, whatever the level's rules would say about the board.
        // The masks and top colour values are refreshed after the counts and before the taps, so
        // that the taps meet the new state.
        source->numberOfColorsInBottle = 4;
        target->numberOfColorsInBottle = 0;
        source->setBottlemaskr();
        target->setBottlemaskr();
        source->UpadateTopColorValues();
        // The order matters: the source is tapped first, then the target. Each tap steps two
        // frames, so four frames pass before StartPour returns.
        Tap(*source);
        Tap(*target);
    }
    // Looks at the front bottle alone, since StartPour always pours from that one. It tests the
    // pour phase and not isBusy, which StartPour waits on separately.
    [[nodiscard]] bool Pouring() const {
        return LevleGeneartor::instance->bottles().front()->pourPhase() !=
               BottleController::PourPhase::Idle;
    }
    void Frame() { engine_.StepFrames(1); }
    [[nodiscard]] size_t Bottles() const { return LevleGeneartor::instance->bottles().size(); }
    [[nodiscard]] platform::RenderSystem& render() { return *render_; }

  private:
    void Tap(const BottleController& b) {
        // The bottle lives in world space and the pointer in screen space, so its position goes
        // through the main camera, and the depth in z is dropped. Needs the scene to be loaded.
        const glm::vec3 s = platform::Camera::main()->WorldToScreenPoint(b.object().position());
        input_->QueuePointerDown({s.x, s.y});
        engine_.StepFrames(1);
        input_->QueuePointerUp({s.x, s.y});
        engine_.StepFrames(1);
    }

    platform::Engine engine_;
    platform::InputSystem* input_ = nullptr;
    platform::RenderSystem* render_ = nullptr;
};

void RunPourFrames(benchmark::State& state, bool rasterise, bool colourBlind = false) {
    PourBench bench(rasterise, colourBlind);
    bench.StartPour();
    for (auto _ : state) {
        // A pour is shorter than a measurement, so it is restarted as often as needed. The wait
        // for the bottles and the four tap frames stay outside the timing.
        if (!bench.Pouring()) {
            state.PauseTiming();
            bench.StartPour();
            state.ResumeTiming();
        }
        bench.Frame();
    }
    state.SetLabel(std::to_string(bench.Bottles()) + " bottles");
}

void BM_FramePouringRecorded(benchmark::State& state) {
    RunPourFrames(state, false);
}
void BM_FramePouringRasterised(benchmark::State& state) {
    RunPourFrames(state, true);
}
void BM_FramePouringRasterisedColourBlind(benchmark::State& state) {
    RunPourFrames(state, true, true);
}
// Each frame recorded, then rasterised with the reference filler and the current one.
void BM_FramePouringSideBySide(benchmark::State& state) {
    // No display here: one would rasterise each frame a third time, beside the two fillers
    // compared below.
    PourBench bench(false);
    platform::FillerComparison comparison(platform::reference::FillTriangles,
                                          static_cast<int>(state.range(0)));
    bench.StartPour();
    for (auto _ : state) {
        if (!bench.Pouring()) {
            state.PauseTiming();
            bench.StartPour();
            state.ResumeTiming();
        }
        // The engine step is passed as a callable, so the comparison itself runs the recording;
        // the images go along because the draw list is rasterised outside the render system.
        comparison.Frame([&] { bench.Frame(); }, bench.render().frame(), &bench.render().images());
    }
    comparison.Report(state);
    state.SetLabel(std::to_string(bench.Bottles()) + " bottles");
}
// The argument: bands (threads) of the current side.
BENCHMARK(BM_FramePouringSideBySide)
    ->ArgName("bands")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

// All three play the same pour, so Rasterised less Recorded gives roughly the cost of rasterising,
// and ColourBlind less Rasterised that of the symbols.
BENCHMARK(BM_FramePouringRecorded)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FramePouringRasterised)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FramePouringRasterisedColourBlind)->Unit(benchmark::kMicrosecond);

}  // namespace
