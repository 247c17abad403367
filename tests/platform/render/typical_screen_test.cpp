#include "tests/platform/render/typical_screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/platform/render/render_fixture.h"

namespace platform {
namespace {

class TypicalScreenTest : public RenderFixture {};

// The screen the benchmark times: once its texts exist, frames render no text again, and the
// whole board shows. Set COMPENDIUM_RENDER_SHOT to a PNG path to look at it.
TEST_F(TypicalScreenTest, SteadyFramesRenderNoTextAgain) {
    Display& display = headlessRasterizingEveryFrame();
    BuildTypicalScreen(*engine_);
    Step();
    const int64_t rendered = display.textCache().renderCount();
    EXPECT_EQ(rendered, 30);
    Step(30);
    EXPECT_EQ(display.textCache().renderCount(), rendered);
    EXPECT_GT(render_->stats().flatRenderers, 100);
    if (const char* shot = std::getenv("COMPENDIUM_RENDER_SHOT")) {
        EXPECT_EQ(display.Screenshot(shot), std::nullopt);
    }
}

}  // namespace
}  // namespace platform
