/*
 * Finds the spot on the board below a screen point by casting a camera ray onto the plane z = 0,
 * after ruling out points on interface controls.
 */
#include "parkingorder/board_picking.h"

#include <cmath>

#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_system.h"

namespace parkingorder {

std::optional<glm::vec3> BoardPointUnderPointer(glm::vec2 screen) {
    platform::Engine& engine = platform::Engine::Current();
    if (auto* ui = engine.FindSystem<platform::UiSystem>();
        ui && ui->IsPointerOverControl(screen)) {
        return std::nullopt;
    }
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) {
        return std::nullopt;
    }
    const platform::Ray ray = camera->ScreenPointToRay(screen);
    // A ray almost parallel to the board would make the division below blow up.
    if (std::abs(ray.direction.z) < 1e-6f) {
        return std::nullopt;
    }
    // Solves origin.z + t * direction.z = 0: origin z -10 and direction z 0.5 give 20. A negative
    // result means the board lies behind the camera.
    const float distance = -ray.origin.z / ray.direction.z;
    if (distance < 0.0f) {
        return std::nullopt;
    }
    return ray.GetPoint(distance);
}

}  // namespace parkingorder
