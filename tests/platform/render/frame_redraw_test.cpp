// When a display draws: headless frames are rasterised only when their pixels are read, and a
// frame equal to the last one is neither rasterised nor shown again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/device.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "tests/platform/render/render_fixture.h"
#include "tests/platform/render/typical_screen.h"

namespace platform {
namespace {

// Counts of pixels that differ between two captures (all of them when sizes differ).
int DifferentPixels(const SDL_Surface& a, const SDL_Surface& b) {
    // Sizes are compared first because the loops below walk both surfaces with a's width and
    // height. A mismatch must not index past b, so it returns a's full pixel count instead.
    if (a.w != b.w || a.h != b.h) {
        return a.w * a.h;
    }
    int differing = 0;
    for (int y = 0; y < a.h; ++y) {
        // Rows are found through each surface's own pitch, which is in bytes and may include
        // padding, so two captures of equal size need not share a pitch. Reading Uint32 values
        // relies on four bytes per pixel.
        const auto* rowA =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a.pixels) + y * a.pitch);
        const auto* rowB =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b.pixels) + y * b.pitch);
        for (int x = 0; x < a.w; ++x) {
            // The packed values are compared exactly, with no tolerance: one step in one channel
            // counts as a difference.
            differing += rowA[x] != rowB[x] ? 1 : 0;
        }
    }
    return differing;
}

// A sprite sliding right every frame over a translucent camera background: the surface is
// cleared under it (nothing covers it), and halfway the screen turns to landscape.
void BuildSlidingSquare(Engine& engine) {
    SceneObject* cameraObject = engine.CreateObject("Main Camera");
    cameraObject->setPosition({0, 0, -10});
    auto* camera = cameraObject->AddBehaviour<Camera>();
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = Color::Hex(0x336699).WithAlpha(0.5f);
    SceneObject* square = engine.CreateObject("Square");
    auto* sprite = square->AddBehaviour<SpriteRenderer>();
    sprite->size = {2, 2};
    sprite->color = Color::Hex(0xE63946);
    int frame = 0;
    // The counter is captured by value in a mutable lambda, so each engine built from this
    // function starts again at frame 0. The twelfth call places the square at -4 + 0.3 * 11 = -0.7
    // and then switches the orientation, which is why the checkpoints 11, 12 and 13 surround that
    // moment.
    engine.System<RenderSystem>().AddOverlayPainter(0, [square, frame](DrawList& d) mutable {
        square->setPosition({-4.0f + 0.3f * static_cast<float>(frame), 0, 0});
        if (++frame == 12) {
            Screen::SetOrientation(ScreenOrientation::Landscape);
        }
        d.FillEllipse({100.0f + static_cast<float>(frame), 100.0f}, {40, 40}, Color::White());
    });
}

// Captures after each checkpoint (a frame count from the start) of one run.
std::vector<SurfacePtr> CapturesOf(const std::function<void(Engine&)>& build,
                                   const std::vector<int>& checkpoints,
                                   Display::Rasterization rasterization) {
    // Orientation is set through a static call and would outlive the engine, so device state is
    // reset before and after a run. With the fixed seed, two runs of one scene then differ only in
    // their rasterization mode.
    ResetDevice();
    Random::Seed(20261224);
    Engine engine;
    RenderSystem& render = engine.System<RenderSystem>();
    Display::Opening opening = Display::OpenHeadless();
    EXPECT_TRUE(opening.display) << opening.error;
    // The mode is set before the display is moved into the render system; afterwards
    // opening.display is empty and the display is reached through render.display().
    opening.display->SetRasterization(rasterization);
    render.AttachDisplay(std::move(opening.display));
    build(engine);
    std::vector<SurfacePtr> captures;
    int stepped = 0;
    for (int checkpoint : checkpoints) {
        // Checkpoints are totals in ascending order, so only the difference is stepped: {1, 2, 9,
        // 40} steps 1, 1, 7 and 31 frames. Frames in between are never captured, which is what
        // lets the on-demand run skip them.
        engine.StepFrames(checkpoint - stepped);
        stepped = checkpoint;
        captures.push_back(render.display()->Capture());
    }
    ResetDevice();
    return captures;
}

struct SamePixelsCase {
    const char* scene;
    std::function<void(Engine&)> build;
    std::vector<int> checkpoints;
};

TEST(FrameRedrawTest, RasterisingOnDemandGivesThePixelsOfRasterisingEveryFrame) {
    const SamePixelsCase cases[] = {
        {"typical screen", BuildTypicalScreen, {1, 2, 9, 40}},
        {"sliding square", BuildSlidingSquare, {1, 5, 11, 12, 13, 20}},
    };
    for (const SamePixelsCase& c : cases) {
        const auto every = CapturesOf(c.build, c.checkpoints, Display::Rasterization::EveryFrame);
        const auto onDemand = CapturesOf(c.build, c.checkpoints, Display::Rasterization::OnDemand);
        ASSERT_EQ(every.size(), onDemand.size());
        for (size_t i = 0; i < every.size(); ++i) {
            // Both captures must exist before they are dereferenced, hence ASSERT here and EXPECT
            // for the pixel count.
            ASSERT_TRUE(every[i] && onDemand[i]) << c.scene;
            EXPECT_EQ(DifferentPixels(*every[i], *onDemand[i]), 0)
                << c.scene << " after frame " << c.checkpoints[i];
        }
        // Not vacuous: the scene does change between checkpoints.
        EXPECT_GT(DifferentPixels(*every.front(), *every.back()), 0) << c.scene;
    }
}

class FrameRedrawFixture : public RenderFixture {
  public:
    // Public, because the changes in RedrawCases are plain lambdas outside the class and reach the
    // sprite and the render system through these accessors.
    [[nodiscard]] SpriteRenderer& sprite() const { return *sprite_; }
    [[nodiscard]] RenderSystem& render() const { return *render_; }

  protected:
    void SetUp() override {
        AddOrthographicCamera();
        sprite_ = AddSprite({0, 0, 0}, {2, 2}, Color::Hex(0xE63946));
    }
    // Refers to the display's running counts, so a caller that compares before and after has to
    // take a copy first.
    [[nodiscard]] const Display::FrameCounts& Counts() const {
        return render_->display()->frameCounts();
    }

    SpriteRenderer* sprite_ = nullptr;
};

TEST_F(FrameRedrawFixture, HeadlessFramesAreRasterisedOnlyWhenTheirPixelsAreRead) {
    headless();
    for (int i = 0; i < 10; ++i) {
        sprite_->object().setPosition({0.1f * static_cast<float>(i), 0, 0});
        Step();
    }
    EXPECT_EQ(Counts().presented, 10);
    EXPECT_EQ(Counts().rasterized, 0);
    // The last step leaves the square at 0.9 units, 45 pixels right of the centre at 50 pixels per
    // unit. It then spans x = 265 to 365, so 315 is its middle, while 221 was covered only near
    // the start of the slide.
    EXPECT_TRUE(ColorNear(Pixel(270 + 45, 480), Color::Hex(0xE63946)));
    EXPECT_EQ(Counts().rasterized, 1);
    EXPECT_TRUE(ColorNear(Pixel(270 - 49, 480), Color::Hex(0x2E3A4F)));  // the square moved
    EXPECT_EQ(Counts().rasterized, 1);  // a second read of the same frame
}

// What happens between two frames, whether the second one is drawn.
struct RedrawCase {
    const char* change;
    std::function<void(FrameRedrawFixture&)> make;
    bool redrawn;
};

class FrameRedrawTableTest : public FrameRedrawFixture {
  public:
    // Reads a pixel on both sides of the change. The first read settles any frame still waiting to
    // be drawn, so it is not charged to this case; the second forces the new frame to be
    // rasterised if it differs.
    void Run(const RedrawCase& c) {
        (void)Pixel(0, 0);  // draws the first frame
        const Display::FrameCounts before = Counts();
        c.make(*this);
        Step();
        (void)Pixel(0, 0);
        EXPECT_EQ(Counts().presented, before.presented + 1) << c.change;
        // Rasterized and unchanged complement each other: a presented frame adds one to exactly
        // one of them. Shown moves only with a window, and only for a redrawn frame.
        EXPECT_EQ(Counts().rasterized, before.rasterized + (c.redrawn ? 1 : 0)) << c.change;
        EXPECT_EQ(Counts().unchanged, before.unchanged + (c.redrawn ? 0 : 1)) << c.change;
        EXPECT_EQ(Counts().shown, before.shown + (c.redrawn && window_ ? 1 : 0)) << c.change;
    }
    bool window_ = false;
};

// The order matters, since the sprite keeps what earlier cases did to it. Setting the origin again
// changes nothing only while the square has not yet moved, and the 0.99 opacity stays until the
// end.
const std::vector<RedrawCase>& RedrawCases() {
    static const std::vector<RedrawCase> cases = {
        {"nothing", [](FrameRedrawFixture&) {}, false},
        {"the same position set again",
         [](FrameRedrawFixture& f) {
             f.sprite().object().setPosition({0, 0, 0});
         },
         false},
        {"a move",
         [](FrameRedrawFixture& f) {
             f.sprite().object().setPosition({1, 0, 0});
         },
         true},
        {"a colour",
         [](FrameRedrawFixture& f) { f.sprite().color = Color::Hex(0xE63946).WithAlpha(0.99f); },
         true},
        {"an invalidated display",
         [](FrameRedrawFixture& f) { f.render().display()->Invalidate(); }, true},
        {"an orientation switch",
         [](FrameRedrawFixture&) { Screen::SetOrientation(ScreenOrientation::Landscape); }, true},
        {"a new picture",
         [](FrameRedrawFixture& f) {
             // The picture is given to no sprite, so the draw commands stay as they were; a change
             // to the image store alone has to cause a redraw.
             const int id = f.render().images().Reserve();
             f.render().images().SetDrawing(id, {4, 4}, DrawList{});
         },
         true},
    };
    return cases;
}

TEST_F(FrameRedrawTableTest, AHeadlessFrameIsRedrawnOnlyWhenItChanged) {
    headless();
    Step();
    for (const RedrawCase& c : RedrawCases()) {
        Run(c);
        // Undoes the orientation case so that the next one starts from a portrait frame. The extra
        // frame is drawn by the first read in Run, before the counts are copied.
        Screen::SetOrientation(ScreenOrientation::Portrait);
        Step();
    }
}

// SDL's dummy video driver has no accelerated renderer: the window is drawn by our filler
// and streamed, and shown only when the frame changed.
TEST_F(FrameRedrawTableTest, AWindowShowsAFrameOnlyWhenItChanged) {
    const char* old = std::getenv("SDL_VIDEODRIVER");
    // Copied into a string because setenv may invalidate the pointer from getenv. The optional
    // keeps an unset variable apart from one set to an empty value.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    // SDL consults this variable when its video subsystem starts, so it has to be set before the
    // window is opened.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Display::Opening opening = Display::OpenWindow();
    ASSERT_TRUE(opening.display) << opening.error;
    EXPECT_TRUE(opening.display->softwareWindow());
    render_->AttachDisplay(std::move(opening.display));
    // Makes Run expect one more shown frame for each redrawn case.
    window_ = true;
    Step();
    for (const RedrawCase& c : RedrawCases()) {
        Run(c);
        Screen::SetOrientation(ScreenOrientation::Portrait);
        Step();
    }
    // The square rests at x = 1 and covers 270 to 370, so 315 lies inside it. The tolerance leaves
    // room for the one percent of background that shows through.
    EXPECT_TRUE(ColorNear(Pixel(270 + 45, 480), Color::Hex(0xE63946).WithAlpha(0.99f), 0.02f));
    // Detaches the display before the environment is put back, while the driver it was opened with
    // is still the one named there.
    render_->AttachDisplay(nullptr);
    if (saved) {
        setenv("SDL_VIDEODRIVER", saved->c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
}

}  // namespace
}  // namespace platform
