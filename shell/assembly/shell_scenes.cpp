/*
 * Builds the boot and loading scenes in code and registers them, together with placeholder scenes
 * for the games, by name and build index. Either consent scene leads to the splash, which leads to
 * the hub. A builder lays out the canvas and its art, adds the behaviour that drives the scene,
 * then hands that behaviour its settings and the objects it works on. The consent and splash
 * builders first make sure the services that outlive a scene exist; the loading and placeholder
 * builders do not.
 */
#include "shell/assembly/shell_scenes.h"

#include <string>

#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_text.h"
#include "services/ads_remote_config_manager.h"
#include "services/consent_panels.h"
#include "services/consent_script.h"
#include "services/firebase_analytics.h"
#include "services/gdpr_consent.h"
#include "services/my_ads_manager.h"
#include "shell/app_links.h"
#include "shell/hub_scene.h"
#include "shell/loading_wait.h"
#include "shell/preload_scen_manager.h"
#include "shell/shell_art.h"
#include "shell/tarn_splash_screen.h"
#include "view/scene_fitting.h"
#include "view/view_effects.h"

namespace {

using platform::Color;
using platform::Engine;
using platform::SceneObject;

// The ad manager, the analytics wrapper and the remote switches live across scene loads; any
// boot scene creates those that do not exist yet (duplicates would remove themselves anyway).
void AddServices(Engine& engine) {
    // The guards read the bare static pointers. MyAdsManager::Instance() would instead search for
    // a live manager and register it when none is set.
    if (!MyAdsManager::instance) {
        engine.CreateObject("AdsManager")->AddBehaviour<MyAdsManager>();
    }
    if (!FirebaseAnalytics::instance) {
        engine.CreateObject("Analytics")->AddBehaviour<FirebaseAnalytics>();
    }
    if (!AdsRemoteConfigManager::Instance) {
        engine.CreateObject("RemoteConfig")->AddBehaviour<AdsRemoteConfigManager>();
    }
}

void BuildConsentSdkScene(Engine& engine) {
    AddServices(engine);
    SceneObject* canvas = platform::MakeCanvas(engine, "Canvas");
    shell_art::AddBackdrop(engine, canvas);
    shell_art::AddTitle(engine, canvas, "Puzzle Compendium", "Five puzzle games");
    platform::MakeLabel(engine, "Status", canvas, {0.5f, 0.3f}, {900, 80}, {0, 0},
                        "Checking privacy settings...", 40, Color::White().WithAlpha(0.8f), false);
    // Shares the label's anchor and sits 120 units from it, so the two stay together when the
    // canvas is resized.
    AddSpinner(engine, canvas, {0.5f, 0.3f}, {0, 120}, 100, Color::White().WithAlpha(0.8f));
    auto* consent = engine.CreateObject("Consent")->AddBehaviour<GDPRConsent>();
    consent->privacyUrl = Links().privacyPolicy;
    consent->termsAndConditionsUrl = Links().termsAndConditions;
    consent->NextScene = Scenes::SplashScreen;
    // Needed even when the SDK runs the flow: the panel built here becomes consent->localConsent,
    // the fallback shown offline or when consent is not required.
    BuildLocalConsentPanel(engine, *consent);
}

// Nothing but backdrop and title shows until ConsentScript opens its dialog. The next scene is not
// set here: the script keeps its default, "SplashScreen", which must stay equal to the name
// registered below.
void BuildConsentDialogScene(Engine& engine) {
    AddServices(engine);
    SceneObject* canvas = platform::MakeCanvas(engine, "Canvas");
    shell_art::AddBackdrop(engine, canvas);
    shell_art::AddTitle(engine, canvas, "Puzzle Compendium", "Five puzzle games");
    auto* script = engine.CreateObject("Consent")->AddBehaviour<ConsentScript>();
    script->PrivacyPolicyLink = Links().privacyPolicy;
    script->TermConditionsLink = Links().termsAndConditions;
    BuildConsentDialog(engine, *script);
}

// The wait and the target scene are set here, and the progress bar is handed over as fillBar, so
// timing can be changed without touching the layout.
void BuildSplashScene(Engine& engine) {
    AddServices(engine);
    SceneObject* canvas = platform::MakeCanvas(engine, "Canvas");
    shell_art::AddBackdrop(engine, canvas);
    shell_art::AddTitle(engine, canvas, "Puzzle Compendium", "Park, pour, match and sort");
    platform::MakeLabel(engine, "Hint", canvas, {0.5f, 0.22f}, {900, 70}, {0, 0}, "Loading...", 40,
                        Color::White().WithAlpha(0.85f), false);
    AddSpinner(engine, canvas, {0.5f, 0.22f}, {0, 120}, 100, Color::White().WithAlpha(0.85f));
    auto* splash = engine.CreateObject("Splash")->AddBehaviour<Tarn_SplashScreen>();
    splash->NextScene = Scenes::MainMenu;
    splash->WaitTime = 2.5f;
    splash->fillBar = shell_art::AddProgressBar(engine, canvas, 0.18f);
}

// The timed screen before Tile Match: the bar fills, then the pre-load step takes over.
void BuildLoadingScene(Engine& engine) {
    // No AddServices here: services made by an earlier boot scene survive the load, and a run
    // started elsewhere can call AddPersistentServices.
    SceneObject* canvas = platform::MakeCanvas(engine, "Canvas");
    shell_art::AddBackdrop(engine, canvas, Color::Hex(0x11998e), Color::Hex(0x38ef7d));
    shell_art::AddTitle(engine, canvas, "Tile Match", "Tap three of a kind", 0.62f);
    AddSpinner(engine, canvas, {0.5f, 0.2f}, {0, 150}, 110, Color::White().WithAlpha(0.85f));
    SceneObject* preload = engine.CreateObject("PreLoad");
    preload->AddBehaviour<PreLoadScenManager>();
    // The order matters: creation hooks run only on active objects, so the behaviour is added
    // first and the object switched off afterwards. Left active, the pre-load step would not wait
    // for the bar.
    preload->SetActive(false);
    auto* wait = engine.CreateObject("LoadingScreen")->AddBehaviour<LoadingWait>();
    wait->WaitTime = 2.0f;
    // With moveScene off the wait ends by handing over to nextObject, the inactive pre-load
    // object, and not by changing scene itself.
    wait->moveScene = false;
    wait->nextObject = preload;
    wait->fillImage = shell_art::AddProgressBar(engine, canvas, 0.2f);
}

// A game that is not built yet: its name, a note and the way home.
void BuildPlaceholderScene(Engine& engine, const std::string& title, Color top, Color bottom) {
    SceneObject* canvas = platform::MakeCanvas(engine, "Canvas");
    shell_art::AddBackdrop(engine, canvas, top, bottom);
    shell_art::AddTitle(engine, canvas, title, "Coming soon", 0.62f);
    // The handler keeps a reference to the engine, which must therefore outlive the button. It
    // loads the hub by name, so the hub's build index can change without breaking it.
    platform::MakeButton(engine, "HomeButton", canvas, {0.5f, 0.25f}, {520, 150}, {0, 0}, "Home",
                         "home", Color::Hex(0xff7e5f), [&engine] { engine.LoadScene("MainMenu"); });
}

// One row of the placeholder table; top and bottom are the backdrop's gradient colours as
// 0xRRGGBB.
struct Placeholder {
    const char* scene;
    int buildIndex;
    const char* title;
    uint32_t top;
    uint32_t bottom;
};

}  // namespace

void RegisterShellScenes(Engine& engine) {
    auto& scenes = engine.scenes();
    // Build indexes 0..2 belong to Water Sort, which loads its menu, game and shop by index.
    const Placeholder placeholders[] = {
        {"MainMenu_WaterSort", 0, "Water Sort", 0x1fa2ff, 0x12d8fa},
        {"Game_WaterSort", 1, "Water Sort", 0x1fa2ff, 0x12d8fa},
        {"Shop_WaterSort", 2, "Water Sort", 0x1fa2ff, 0x12d8fa},
        {"ParkingJam", 11, "Parking Jam", 0xf7971e, 0xffd200},
        {"LotManagementAStar", 12, "Lot Management", 0x56ab2f, 0xa8e063},
        {"LoadScene", 13, "Tile Match", 0x11998e, 0x38ef7d},
        {"gameplay", 14, "Parking Order", 0xee0979, 0xff6a00},
        {"menu", 15, "Parking Order", 0xee0979, 0xff6a00},
    };
    for (const Placeholder& p : placeholders) {
        // Title and colours are copied into the builder because it runs when the scene is loaded,
        // long after the local table has gone.
        const std::string title = p.title;
        const Color top = Color::Hex(p.top), bottom = Color::Hex(p.bottom);
        scenes.Register(p.scene, p.buildIndex, [title, top, bottom](Engine& e) {
            BuildPlaceholderScene(e, title, top, bottom);
            // Fitting comes last, since it works on the canvases the builder has just made. The
            // scenes below get it through FittedToScreen.
            FitCanvasesToScreen(e);
        });
    }
    // The shell takes build indexes 3 to 7; with the table above, 8 to 10 stay unassigned here.
    // Keep names and indexes distinct, because a later registration replaces an earlier one that
    // shares either.
    scenes.Register(kConsentSdkScene, 3, FittedToScreen(BuildConsentSdkScene));
    scenes.Register(kConsentDialogScene, 4, FittedToScreen(BuildConsentDialogScene));
    scenes.Register("SplashScreen", 5, FittedToScreen(BuildSplashScene));
    scenes.Register("MainMenu", 6, FittedToScreen(BuildHubScene));
    scenes.Register("Loading", 7, FittedToScreen(BuildLoadingScene));
}

void AddPersistentServices(Engine& engine) {
    AddServices(engine);
}
