/*
 * Checks that a camera maps world points to screen points and back consistently, for both
 * projections and for rotated cameras. The parameterised tests compare the camera's own
 * conversions with each other and with where a sprite is really drawn, so they need no precomputed
 * pixels. The CameraScreenTest cases then pin the mapping to known pixels of a 540 by 960 screen,
 * which catches errors that cancel out in a round trip. The last one covers how the main camera is
 * chosen.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>

#include <glm/geometric.hpp>

#include "platform/render/screen.h"
#include "tests/platform/render/render_fixture.h"

namespace platform {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

struct CameraCase {
    const char* name;
    Projection projection;
    glm::vec3 position;
    glm::vec3 euler;  // degrees, the scene's convention
};

// GoogleTest finds this overload by argument type and prints the case name in failures, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const CameraCase& c, std::ostream* out) {
    *out << c.name;
}

// Every camera kind, including an off-centre perspective camera that is pitched, turned and
// rolled, where a wrong rotation order or inverse would show at once.
const CameraCase kCameras[] = {
    {"orthographic", Projection::Orthographic, {0, 0, -10}, {0, 0, 0}},
    {"orthographic rolled", Projection::Orthographic, {2, -3, -10}, {0, 0, 30}},
    {"perspective", Projection::Perspective, {0, 0, -10}, {0, 0, 0}},
    {"perspective off-centre rotated", Projection::Perspective, {3, 7, -12}, {35, -20, 10}},
};

class CameraTest : public RenderFixture, public ::testing::WithParamInterface<CameraCase> {
  protected:
    Camera* MakeCamera() {
        const CameraCase& c = GetParam();
        SceneObject* o = engine_->CreateObject("Camera");
        o->setPosition(c.position);
        o->setEulerAngles(c.euler);
        Camera* camera = o->AddBehaviour<Camera>();
        camera->projection = c.projection;
        // Both lens settings are given whatever the projection, so one helper serves each row of
        // the table.
        camera->fieldOfView = 60.0f;
        camera->orthographicSize = 6.0f;
        return camera;
    }
};

TEST_P(CameraTest, WorldToScreenAndBackReturnsTheSamePoint) {
    Camera* camera = MakeCamera();
    const glm::vec3 forward = camera->object().forward();
    const glm::vec3 right = camera->object().right();
    const glm::vec3 up = camera->object().up();
    for (float depth : {1.0f, 7.5f, 40.0f}) {
        for (glm::vec2 side : {glm::vec2(0, 0), glm::vec2(1.5f, -0.7f), glm::vec2(-2, 2.5f)}) {
            // The sideways offset grows with depth, which keeps the point at the same angle from a
            // perspective camera. An orthographic one sees 6 units up, so 2.5 * 40 * 0.1 = 10 lies
            // off screen there, and the round trip must hold even so.
            const glm::vec3 world = camera->object().position() + forward * depth +
                                    right * side.x * depth * 0.1f + up * side.y * depth * 0.1f;
            const glm::vec3 screen = camera->WorldToScreenPoint(world);
            // The z of a screen point is the distance along the camera's forward axis; the way
            // back needs it to choose one point on the line through the pixel.
            EXPECT_NEAR(screen.z, depth, 1e-3f);
            // Rounding error grows with distance, so the tolerance does too: 0.001 up to a depth
            // of 1, and 0.04 at 40.
            ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-3f * std::max(depth, 1.0f),
                       GetParam().name);
        }
    }
}

TEST_P(CameraTest, RayThroughAScreenPointMeetsWhatProjectsThere) {
    Camera* camera = MakeCamera();
    for (glm::vec2 pixel : {glm::vec2(270, 480), glm::vec2(10, 20), glm::vec2(500, 900)}) {
        const Ray ray = camera->ScreenPointToRay(pixel);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        // The ray begins on the near plane, not at the camera's position.
        EXPECT_NEAR(camera->WorldToScreenPoint(ray.origin).z, camera->nearClipPlane, 1e-4f);
        for (float distance : {0.0f, 3.0f, 25.0f}) {
            const glm::vec3 screen = camera->WorldToScreenPoint(ray.GetPoint(distance));
            EXPECT_NEAR(screen.x, pixel.x, 0.01f) << GetParam().name << " at " << distance;
            EXPECT_NEAR(screen.y, pixel.y, 0.01f) << GetParam().name << " at " << distance;
        }
    }
}

TEST_P(CameraTest, ASpriteIsDrawnWhereItsPointProjects) {
    Camera* camera = MakeCamera();
    const glm::vec3 at = camera->object().position() + camera->object().forward() * 8.0f +
                         camera->object().right() * 0.5f;
    // The sprite is tiny because perspective shifts the mean of the corners away from the
    // projected centre, and a larger one could exceed the 0.05 pixel tolerance.
    AddSprite(at, {0.05f, 0.05f}, Color::White());
    Step();
    const auto commands = WorldCommands();
    ASSERT_EQ(commands.size(), 1u);
    glm::vec2 drawn = commands[0].center;
    if (commands[0].kind == DrawKind::Polygon) {  // perspective: the mean of the corners
        drawn = glm::vec2(0.0f);
        for (glm::vec2 p : commands[0].points) {
            drawn += p / static_cast<float>(commands[0].points.size());
        }
    }
    const glm::vec3 expected = camera->WorldToScreenPoint(at);
    EXPECT_NEAR(drawn.x, expected.x, 0.05f);
    EXPECT_NEAR(drawn.y, expected.y, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CameraTest, ::testing::ValuesIn(kCameras), [](const auto& info) {
    std::string name = info.param.name;
    // GoogleTest accepts only letters, digits and underscores in these names, so "orthographic
    // rolled" becomes "orthographic_rolled".
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
    return name;
});

class CameraScreenTest : public RenderFixture {};

// Screen points: logical pixels, origin at the top left, y growing downwards.
TEST_F(CameraScreenTest, OrthographicSizeIsHalfTheVisibleHeightWithYDown) {
    Camera* camera = AddOrthographicCamera();
    camera->orthographicSize = 5.0f;
    // Ten visible units over 960 pixels make 96 pixels per unit. The half width is 5 * 540 / 960 =
    // 2.8125 units, or 270 pixels, which puts the corner below at x = 0.
    const float halfWidth = 5.0f * Screen::aspect();
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {270, 480, 10}, 1e-3f, "centre");
    ExpectNear(camera->WorldToScreenPoint({0, 5, 0}), {270, 0, 10}, 1e-3f, "top edge");
    ExpectNear(camera->WorldToScreenPoint({-halfWidth, -5, 0}), {0, 960, 10}, 1e-3f,
               "bottom left corner");
}

TEST_F(CameraScreenTest, FieldOfViewIsVertical) {
    Camera* camera = AddPerspectiveCamera(90.0f, {0, 0, 0}, {0, 0, 0});
    // At 90 degrees the top edge rises one unit per unit of depth.
    ExpectNear(camera->WorldToScreenPoint({0, 4, 4}), {270, 0, 4}, 1e-3f, "top edge");
    // The half width at depth 4 is 4 * 540 / 960 = 2.25 units. Were the angle horizontal, the
    // right edge would lie at 4 units instead.
    ExpectNear(camera->WorldToScreenPoint({4 * Screen::aspect(), 0, 4}), {540, 480, 4}, 1e-3f,
               "right edge");
}

TEST_F(CameraScreenTest, YawNinetyLooksAlongPlusX) {
    Camera* camera = AddPerspectiveCamera(60.0f, {0, 0, 0}, {0, 90, 0});
    ExpectNear(camera->WorldToScreenPoint({5, 0, 0}), {270, 480, 5}, 1e-3f, "ahead");
    // Turned a quarter right from facing +z, the right hand points to -z.
    EXPECT_GT(camera->WorldToScreenPoint({5, 0, -1}).x, 270.0f);
}

TEST_F(CameraScreenTest, MainIsTheTaggedEnabledCameraElseTheFirst) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = AddOrthographicCamera("First");
    // The tagged camera is created second, so creation order alone cannot make it the main one.
    Camera* tagged = AddOrthographicCamera("Tagged");
    EXPECT_EQ(Camera::main(), first);
    tagged->object().setTag(std::string(Camera::kMainTag));
    EXPECT_EQ(Camera::main(), tagged);
    tagged->setEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    // Deactivating the object rules its camera out just as disabling the camera does. With the
    // tagged one still disabled, no candidate is left.
    first->object().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace platform
