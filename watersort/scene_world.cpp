/*
 * Assembles the camera, which also carries the colour generator, then the background and the
 * pointer sprite, and returns the background's object.
 */
#include "platform/render/camera.h"
#include "view/mouse_custom.h"
#include "watersort/bottle_color_generator.h"
#include "watersort/glass_renderer.h"
#include "watersort/scenes.h"

namespace watersort {

platform::SceneObject* BuildWorld(platform::Engine& engine, int backgroundStyle) {
    platform::SceneObject* cameraObject = engine.CreateObject("Main Camera");
    cameraObject->setTag(std::string(platform::Camera::kMainTag));
    cameraObject->setPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddBehaviour<platform::Camera>();
    // Half the visible height, so the view spans 6.6 world units from top to bottom.
    camera->orthographicSize = 3.3f;
    camera->backgroundColor = platform::Color::Hex(0x12235E);
    cameraObject->AddBehaviour<BottleColorGenerator>();
    platform::SceneObject* background = engine.CreateObject("Background");
    auto* renderer = background->AddBehaviour<BackgroundRenderer>();
    renderer->styleIndex = backgroundStyle;
    // Far below zero, to keep the background behind sprites with higher orders.
    renderer->sortingOrder = -100;
    // Depends on the camera size above: 0.26 / 6.6 * 960 gives about 37.8.
    AddPointerSprite(engine, 0.26f);  // about 38 pixels tall on the reference screen
    return background;
}

}  // namespace watersort
