#include "app/compendium_scenes.h"

#include "platform/ads/ad_simulation.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_object.h"
#include "platform/ui/ui_text.h"

namespace compendium {

void RegisterAllScenes(platform::Engine& engine) {
    engine.scenes().Register("Gallery", 100, [](platform::Engine& e) {
        using namespace platform;
        SceneObject* canvas = CreateCanvasObject(e, "Canvas");
        canvas->AddBehaviour<CanvasScaler>();
        SceneObject* bg = CreateUiObject(e, "Background", canvas);
        bg->GetBehaviour<RectTransform>()->Stretch();
        auto* image = bg->AddBehaviour<UiImage>();
        image->color = Color::Hex(0x3a7bd5);
        image->gradientBottom = Color::Hex(0x00d2ff);
        SceneObject* title = CreateUiObject(e, "Title", canvas);
        title->GetBehaviour<RectTransform>()->AnchorAt({0.5f, 0.8f}, {900, 200});
        auto* text = title->AddBehaviour<UiText>();
        text->text = "Puzzle Compendium";
        text->fontSize = 90;
        text->bold = true;
    });
}

std::string FirstScene(const platform::AppOptions&) {
    return "Gallery";
}

void ApplyServiceOptions(const platform::AppOptions& options) {
    if (auto mode = platform::ads::ParseAdSimulationMode(options.ads)) {
        platform::ads::AdSimulation().mode = *mode;
    }
}

}  // namespace compendium
