#include "app/compendium_scenes.h"

#include "lotmanagement/lot_scene.h"
#include "parkingjam/parkingjam_scenes.h"
#include "parkingjam_menu/menu_scene.h"
#include "parkingorder/parking_order_scenes.h"
#include "platform/ads/ad_simulation.h"
#include "platform/app/system_browser.h"
#include "platform/consent/consent_simulation.h"
#include "platform/scene/engine.h"
#include "services/open_url.h"
#include "shell/assembly/shell_scenes.h"
#include "tilematch/register_scenes.h"
#include "watersort/register_scenes.h"

namespace compendium {

void RegisterAllScenes(platform::Engine& engine) {
    // The shell first: its placeholders give way to each game's own scenes.
    RegisterShellScenes(engine);
    RegisterParkingJamScenes(engine);
    RegisterParkingJamMenuScenes(engine);  // the hub with the Parking Jam menu on it
    RegisterParkingOrderScenes(engine);
    tilematch::RegisterTileMatchScenes(engine);
    RegisterWaterSortScenes(engine);
    RegisterLotManagementScenes(engine);
}

std::string FirstScene(const platform::AppOptions& options) {
    return options.consent == "dialog" ? kConsentDialogScene : kConsentSdkScene;
}

void ApplyServiceOptions(const platform::AppOptions& options) {
    if (auto mode = platform::ads::ParseAdSimulationMode(options.ads)) {
        platform::ads::AdSimulation().mode = *mode;
    }
    if (auto mode = platform::consent::ParseConsentSimulationMode(options.consentSdk)) {
        platform::consent::ConsentSimulation().mode = *mode;
    }
    if (!options.headless) {
        // A person at the window closes ads and answers the consent form themselves.
        platform::ads::AdSimulation().autoDismiss = false;
        platform::consent::ConsentSimulation().autoChoice =
            platform::consent::ConsentFormChoice::None;
        SetUrlOpener([](const std::string& url) { platform::OpenInSystemBrowser(url); });
    }
}

}  // namespace compendium
