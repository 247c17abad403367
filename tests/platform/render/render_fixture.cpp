/*
 * Builds a fresh engine for each test and offers shortcuts to populate its scene and read back
 * what was drawn. Tests add cameras and sprites, step frames, then inspect either the recorded
 * draw commands or, once a display is attached, the pixels. The device is reset both before the
 * engine is built and after it is gone, so that state does not carry over from one test to the
 * next. The matcher at the end turns a colour mismatch into a readable failure.
 */
#include "tests/platform/render/render_fixture.h"

#include <cmath>
#include <sstream>

#include "platform/core/device.h"
#include "platform/render/screen.h"

namespace platform {

RenderFixture::RenderFixture() {
    ResetDevice();
    engine_ = std::make_unique<Engine>();
    render_ = &engine_->System<RenderSystem>();
}

RenderFixture::~RenderFixture() {
    // The engine goes first, while the device it ran on is still as the test left it. render_
    // points into the engine and must not be used after this.
    engine_.reset();
    ResetDevice();
}

Display& RenderFixture::headless() {
    // Only the first call opens a display; later calls return the one already attached, so tests
    // may call this freely.
    if (!render_->display()) {
        Display::Opening opening = Display::OpenHeadless();
        EXPECT_TRUE(opening.display) << opening.error;
        render_->AttachDisplay(std::move(opening.display));
    }
    return *render_->display();
}

Display& RenderFixture::headlessRasterizingEveryFrame() {
    Display& display = headless();
    display.SetRasterization(Display::Rasterization::EveryFrame);
    return display;
}

Camera* RenderFixture::AddOrthographicCamera(const std::string& name) {
    SceneObject* o = engine_->CreateObject(name);
    o->setPosition({0.0f, 0.0f, -10.0f});
    auto* camera = o->AddBehaviour<Camera>();
    camera->orthographicSize = 9.6f;
    return camera;
}

Camera* RenderFixture::AddPerspectiveCamera(float fieldOfView, glm::vec3 position,
                                            glm::vec3 euler) {
    SceneObject* o = engine_->CreateObject("Perspective Camera");
    o->setPosition(position);
    o->setEulerAngles(euler);
    auto* camera = o->AddBehaviour<Camera>();
    camera->projection = Projection::Perspective;
    camera->fieldOfView = fieldOfView;
    return camera;
}

SpriteRenderer* RenderFixture::AddSprite(glm::vec3 at, glm::vec2 size, const Color& color,
                                         const std::string& layer, int order) {
    SceneObject* o = engine_->CreateObject("Sprite");
    o->setPosition(at);
    auto* sprite = o->AddBehaviour<SpriteRenderer>();
    sprite->size = size;
    sprite->color = color;
    sprite->sortingLayerName = layer;
    sprite->sortingOrder = order;
    return sprite;
}

std::vector<DrawCommand> RenderFixture::WorldCommands() const {
    const auto& all = render_->frame().commands();
    // The first command is the background, so it is skipped. The empty check is needed because
    // begin() + 1 is invalid on an empty list.
    return all.empty() ? std::vector<DrawCommand>{}
                       : std::vector<DrawCommand>(all.begin() + 1, all.end());
}

Color RenderFixture::Pixel(int x, int y) const {
    // headless() must have been called before, since without a display there is nothing to
    // dereference.
    return render_->display()->PixelAt(x, y);
}

std::string Describe(const Color& c) {
    std::ostringstream out;
    out << "(" << std::lround(c.r * 255) << ", " << std::lround(c.g * 255) << ", "
        << std::lround(c.b * 255) << ", " << std::lround(c.a * 255) << ")";
    return out.str();
}

::testing::AssertionResult ColorNear(const Color& actual, const Color& expected, float tolerance) {
    // The bounds are inclusive and each channel is judged alone. With the default tolerance of 2.5
    // / 255, a channel may be off by two 8-bit steps but not by three.
    const bool near = std::abs(actual.r - expected.r) <= tolerance &&
                      std::abs(actual.g - expected.g) <= tolerance &&
                      std::abs(actual.b - expected.b) <= tolerance &&
                      std::abs(actual.a - expected.a) <= tolerance;
    if (near) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "colour " << Describe(actual) << ", expected " << Describe(expected);
}

}  // namespace platform
