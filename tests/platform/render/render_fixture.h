#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "platform/core/color.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"

namespace platform {

// An engine with its render system on the default 540 x 960 screen; headless() also attaches
// an offscreen display so frames become pixels.
class RenderFixture : public ::testing::Test {
  protected:
    RenderFixture();
    ~RenderFixture() override;

    // Attaches an offscreen display; answers it.
    Display& headless();
    // The same, rasterising every frame as it comes, changed or not: for tests of what
    // rasterising itself does (the text cache).
    Display& headlessRasterizingEveryFrame();
    // A camera looking along +z from z = -10: orthographic with 50 pixels per unit (half
    // height 9.6), or perspective with the given vertical field of view.
    Camera* AddOrthographicCamera(const std::string& name = "Main Camera");
    Camera* AddPerspectiveCamera(float fieldOfView, glm::vec3 position, glm::vec3 euler);
    SpriteRenderer* AddSprite(glm::vec3 at, glm::vec2 size, const Color& color,
                              const std::string& layer = "Default", int order = 0);
    // Commands of the last frame after the background rectangle.
    [[nodiscard]] std::vector<DrawCommand> WorldCommands() const;
    void Step(int frames = 1) { engine_->StepFrames(frames); }
    // The headless display's pixel, compared with tolerance by the matcher below.
    [[nodiscard]] Color Pixel(int x, int y) const;

    std::unique_ptr<Engine> engine_;
    RenderSystem* render_ = nullptr;
};

// Channels within tolerance (0..1 units); prints both colours otherwise.
::testing::AssertionResult ColorNear(const Color& actual, const Color& expected,
                                     float tolerance = 2.5f / 255.0f);
std::string Describe(const Color& c);

}  // namespace platform
