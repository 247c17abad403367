/*
 * Checks the display by taking screenshots and reading the PNG files back, without a window and
 * with one, and checks how opening a window fails. Most cases paint a frame that is red on the
 * left and blue on the right, step once so that it is drawn, then compare the size and two pixels
 * of the file. Window cases steer SDL through environment variables, which belong to the whole
 * process and are therefore restored at the end of each scope. The last case shows that a frame is
 * recorded with no display attached.
 */
#include "platform/render/display.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <SDL_image.h>
#include <unistd.h>

#include "platform/render/screen.h"
#include "tests/platform/render/render_fixture.h"

namespace platform {
namespace {

// Sets an environment variable for one scope, restoring the old value afterwards.
class ScopedEnv {
  public:
    // A null value removes the variable for the scope. Only the pointer to the name is kept, so
    // the name must outlive the object, as a string literal does.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // The text is copied because the pointer from getenv may stop being valid once the
            // variable is changed below.
            old_ = old;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, possibly after a later change.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    // Empty means the variable was not set, which is different from being set to an empty string;
    // the destructor unsets it in that case.
    std::optional<std::string> old_;
};

class DisplayTest : public RenderFixture {
  protected:
    std::filesystem::path TempPng(const std::string& name) {
        // One folder per process: ctest runs this program whole beside its single cases.
        const auto dir = std::filesystem::temp_directory_path() /
                         ("platform_render_test_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        return dir / name;
    }
    void PaintLeftHalfRed() {
        render_->AddOverlayPainter(0, [](DrawList& d) {
            // The size is read when the frame is painted, not when the painter is added, so the
            // halves follow a later change of orientation.
            const glm::vec2 s = Screen::size();
            d.FillRect({0, 0, s.x, s.y}, Color::Hex(0x0000FF));
            // Drawn after the blue, which covers the whole screen; in the other order no red would
            // remain.
            d.FillRect({0, 0, s.x / 2, s.y}, Color::Hex(0xFF0000));
        });
    }
    // Size and the colours of a left and a right pixel of a written PNG.
    struct Png {
        int width = 0;
        int height = 0;
        Color left;
        Color right;
    };
    Png Read(const std::filesystem::path& path) {
        SurfacePtr loaded(IMG_Load(path.string().c_str()));
        // An ASSERT cannot be used in a function that returns a value, so a failed load is
        // reported here and an empty result goes back to the caller.
        EXPECT_TRUE(loaded) << IMG_GetError();
        Png png;
        if (!loaded) {
            return png;
        }
        SurfacePtr pixels(SDL_ConvertSurfaceFormat(loaded.get(), kPixelFormat, 0));
        png.width = pixels->w;
        png.height = pixels->h;
        auto at = [&](int x, int y) {
            // The pitch counts bytes per row and may include padding, so the row is found on a
            // byte pointer before the cast to 32-bit pixels.
            const Uint32 p = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch)[x];
            return Color::Hex(p & 0xFFFFFF);
        };
        // The samples sit just inside the edges, at x = 2 and x = 537 for a width of 540, far from
        // the colour boundary in the middle.
        png.left = at(2, png.height / 2);
        png.right = at(png.width - 3, png.height / 2);
        return png;
    }
};

TEST_F(DisplayTest, ScreenshotWritesAPngOfTheLogicalScreen) {
    headless();
    PaintLeftHalfRed();
    Step();
    const auto path = TempPng("headless.png");
    // A file left at this path earlier could otherwise pass for the new screenshot.
    std::filesystem::remove(path);
    ASSERT_EQ(render_->display()->Screenshot(path.string()), std::nullopt);
    const Png png = Read(path);
    EXPECT_EQ(png.width, 540);
    EXPECT_EQ(png.height, 960);
    EXPECT_TRUE(ColorNear(png.left, Color::Hex(0xFF0000)));
    EXPECT_TRUE(ColorNear(png.right, Color::Hex(0x0000FF)));
}

TEST_F(DisplayTest, ScreenshotIntoAMissingFolderAnswersAnError) {
    headless();
    Step();
    const auto error = render_->display()->Screenshot("/nonexistent/folder/shot.png");
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("/nonexistent/folder/shot.png"), std::string::npos);
}

TEST_F(DisplayTest, OrientationSwitchSwapsTheLogicalSize) {
    headless();
    PaintLeftHalfRed();
    Screen::SetOrientation(ScreenOrientation::Landscape);
    // Screen reports the new size at once; the display's logical size is checked only after the
    // next step.
    EXPECT_EQ(Screen::width(), 960);
    EXPECT_EQ(Screen::height(), 540);
    EXPECT_FLOAT_EQ(Screen::aspect(), 960.0f / 540.0f);
    Step();
    EXPECT_EQ(render_->display()->logicalSize(), glm::ivec2(960, 540));
    const auto path = TempPng("landscape.png");
    ASSERT_EQ(render_->display()->Screenshot(path.string()), std::nullopt);
    const Png png = Read(path);
    EXPECT_EQ(png.width, 960);
    EXPECT_EQ(png.height, 540);
    EXPECT_TRUE(ColorNear(png.right, Color::Hex(0x0000FF)));

    Screen::SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::size(), glm::vec2(540, 960));
    Step();
    EXPECT_EQ(render_->display()->logicalSize(), glm::ivec2(540, 960));
}

TEST_F(DisplayTest, AWindowWithoutADisplayServerFailsWithAMessage) {
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    ScopedEnv x("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    const Display::Opening opening = Display::OpenWindow();
    EXPECT_EQ(opening.display, nullptr);
    EXPECT_NE(opening.error.find("window"), std::string::npos) << opening.error;
}

TEST_F(DisplayTest, AWindowIsRefusedWhenSdlCanOnlyFallBackToAnInvisibleDriver) {
    // With the driver variable removed as well, SDL makes its own choice, unlike the case above
    // where x11 is demanded.
    ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    ScopedEnv x("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    const Display::Opening opening = Display::OpenWindow();
    EXPECT_EQ(opening.display, nullptr);
    EXPECT_NE(opening.error.find("window"), std::string::npos) << opening.error;
}

// SDL's dummy video driver gives a window without a screen: the window path (SDL renderer,
// logical size, present, capture by re-rasterising) runs for real.
TEST_F(DisplayTest, AWindowPresentsFramesAndCapturesThemAtLogicalSize) {
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    WindowSettings settings;
    // The scale must not reach the screenshot, which is still expected at 540 by 960.
    settings.scale = 1.5f;
    Display::Opening opening = Display::OpenWindow(settings);
    ASSERT_TRUE(opening.display) << opening.error;
    EXPECT_FALSE(opening.display->headless());
    // Ownership passes to the renderer, so from here on the display is reached through render_.
    render_->AttachDisplay(std::move(opening.display));
    PaintLeftHalfRed();
    Step(2);
    const auto path = TempPng("window.png");
    ASSERT_EQ(render_->display()->Screenshot(path.string()), std::nullopt);
    const Png png = Read(path);
    EXPECT_EQ(png.width, 540);
    EXPECT_EQ(png.height, 960);
    EXPECT_TRUE(ColorNear(png.left, Color::Hex(0xFF0000)));
    EXPECT_TRUE(ColorNear(png.right, Color::Hex(0x0000FF)));
    // Detaches the window while the dummy driver is still selected, since the variable is restored
    // when the test returns.
    render_->AttachDisplay(nullptr);
}

TEST_F(DisplayTest, WithoutADisplayTheFrameIsStillRecorded) {
    PaintLeftHalfRed();
    Step();
    EXPECT_EQ(render_->display(), nullptr);
    ASSERT_EQ(render_->frame().commands().size(), 3u);  // background, then the two painted
    // Index 2 is the red rectangle, painted last: half of 540 wide and the full 960 high.
    EXPECT_EQ(render_->frame().commands()[2].size, glm::vec2(270, 960));
}

}  // namespace
}  // namespace platform
