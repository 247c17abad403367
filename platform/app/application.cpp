/*
 * Carries a run from its options to an exit status. Device settings come first, then the engine
 * and its display, then the scenes, because each stage reads what the one before it set up. After
 * that, either SDL events and real time drive the engine, or an automation session does so by
 * calling back into this object as its host. Both routes feed the same input system. The raw
 * system pointers are borrowed from the engine and are null until BuildEngine succeeds.
 */
#include "platform/app/application.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/app/automation_session.h"
#include "platform/app/termination.h"
#include "platform/app/widget_facts.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_system.h"
#include "platform/core/device.h"
#include "platform/core/key_value_store.h"
#include "platform/core/log.h"
#include "platform/core/persistent_data.h"
#include "platform/core/random.h"
#include "platform/input/input_system.h"
#include "platform/input/sdl_event_translation.h"
#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace platform {
namespace {

void FollowWindowEvent(const SDL_Event& event, Display& display) {
    // The window's pixels are gone or stretched: the next frame is drawn even if unchanged.
    if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                          event.window.event == SDL_WINDOWEVENT_EXPOSED)) {
        // Only a size change carries a new width and height in data1 and data2; an expose event
        // must not feed them to Screen.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            Screen::FollowWindow(event.window.data1, event.window.data2);
        }
        display.SyncToScreen();
        display.Invalidate();
    }
    // These report lost drawing contents, not a new size, so a redraw is requested without syncing
    // to the screen.
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        display.Invalidate();
    }
}

}  // namespace

Application::Application(AppOptions options) : options_(std::move(options)) {}

Application::~Application() {
    engine_.reset();  // scenes first, then the store they may write on destruction
    Prefs::Close();
}

void Application::ApplyDeviceOptions() {
    DeviceSettings& device = Device();
    device.screenWidth = options_.screenWidth;
    device.screenHeight = options_.screenHeight;
    // Equal sides count as portrait: 960x540 is landscape, while 540x960 and 800x800 are portrait.
    device.orientation = options_.screenWidth > options_.screenHeight ? ScreenOrientation::Landscape
                                                                      : ScreenOrientation::Portrait;
    if (options_.memoryMb) {
        device.systemMemoryMb = *options_.memoryMb;
    }
    // Any word other than the two tested here, the empty default included, ends in the local-area
    // branch.
    if (options_.network == "none") {
        device.reachability = NetworkReachability::NotReachable;
    } else if (options_.network == "carrier") {
        device.reachability = NetworkReachability::ViaCarrier;
    } else {
        device.reachability = NetworkReachability::ViaLocalArea;
    }
    device.mousePointer = !options_.headless;
    // Must come before the store opens, because the path of prefs.sqlite is worked out from this
    // folder.
    if (!options_.dataDir.empty()) {
        PersistentData::SetFolder(options_.dataDir);
    }
    Prefs::Open(PersistentData::PathOf("prefs.sqlite"));
    // Seeding before the engine and scenes exist lets random draws made during their setup follow
    // the seed too.
    if (options_.seed) {
        Random::Seed(*options_.seed);
    }
    // Set before BuildEngine creates any audio output. The last argument, 1, replaces a driver
    // already named in the environment.
    if (options_.headless) {
        // Headless runs are silent and need no sound card.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
}

// On failure it fills error and returns before the engine is created, so engine_ and the system
// pointers stay null.
bool Application::BuildEngine(std::string& error) {
    Display::Opening opening =
        options_.headless ? Display::OpenHeadless() : Display::OpenWindow(WindowSettings{});
    if (!opening.display) {
        error = opening.error;
        return false;
    }
    engine_ = std::make_unique<Engine>();
    Engine& engine = *engine_;
    input_ = &engine.System<InputSystem>();
    // The engine takes ownership of the new system, so the pointer is looked up again afterwards.
    engine.AddSystem(std::make_unique<UiSystem>(engine));
    ui_ = engine.FindSystem<UiSystem>();
    render_ = &engine.System<RenderSystem>();
    // The render system owns the display from here on; later code reaches it through
    // render_->display() and checks for null.
    render_->AttachDisplay(std::move(opening.display));
    // The painter captures this and reads ui_ at each paint, so the engine must not outlive this
    // object; the destructor resets it first.
    render_->AddOverlayPainter(UiSystem::kPaintOrder, [this](DrawList& list) { ui_->Paint(list); });
    // Headless runs are silent: no device, so no mixer thread to wait for at exit.
    engine.AddSystem(options_.headless
                         ? std::make_unique<AudioSystem>(std::make_unique<SilentOutput>())
                         : std::make_unique<AudioSystem>());
    return true;
}

int Application::Run(const SceneRegistration& registerScenes,
                     const std::string& defaultFirstScene) {
    InstallTerminationHandlers();  // before SDL starts, so its own handlers stay out of the way
    ApplyDeviceOptions();
    // The sounds are synthesized while the display opens and consent and splash show, not when
    // a game first opens.
    AudioClips::PreloadInBackground();
    std::string error;
    if (!BuildEngine(error)) {
        std::cerr << "compendium: " << error << '\n';
        if (!options_.headless) {
            std::cerr << "compendium: no display here? run with --headless (and --script FILE) "
                         "to play without a window\n";
        }
        return 1;
    }
    // Calling an empty std::function would throw, hence the test. Registration precedes loading
    // because the first scene is found by its name.
    if (registerScenes) {
        registerScenes(*engine_);
    }
    const std::string first = options_.startScene.empty() ? defaultFirstScene : options_.startScene;
    if (!engine_->LoadSceneNow(first)) {
        std::cerr << "compendium: there is no scene \"" << first << "\"\n";
        return 2;
    }
    const int status = options_.headless ? RunHeadless() : RunWindowed();
    // Tested after either loop has returned, so a signal outranks the loop's own status: SIGINT
    // (2) gives 130 and SIGTERM (15) gives 143.
    if (const int signal = TerminationSignal()) {
        std::cerr << "compendium: ended by signal " << signal << '\n';
        engine_->Quit();  // the quit hooks save, as when the player closes the window
        return TerminationExitStatus(signal);
    }
    return status;
}

int Application::RunWindowed() {
    Engine& engine = *engine_;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    // Read just before the loop, so the time spent loading the first scene does not show up as one
    // huge first delta.
    Uint64 last = SDL_GetPerformanceCounter();
    // SDL starts with the cursor shown, so SDL_ShowCursor is called only when the wanted state
    // differs from the last one applied.
    bool cursorShown = true;
    while (!engine.quitRequested() && !TerminationSignal()) {
        if (Device().cursorVisible != cursorShown) {
            cursorShown = Device().cursorVisible;
            SDL_ShowCursor(cursorShown ? SDL_ENABLE : SDL_DISABLE);
        }
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (render_->display()) {
                FollowWindowEvent(event, *render_->display());
            }
            // Comes after FollowWindowEvent, so input queued behind a resize is translated with
            // the new screen size.
            TranslateSdlEvent(event, *input_, Screen::size());
        }
        // Measured from frame start to frame start, so the delta includes the previous pass's
        // delay and this pass's event handling.
        const Uint64 now = SDL_GetPerformanceCounter();
        const double delta = static_cast<double>(now - last) / static_cast<double>(frequency);
        last = now;
        engine.Frame(delta);
        if (render_->display() && render_->display()->headless()) {
            break;  // the window went away
        }
        // Vsync usually paces the loop; without it, keep to the target frame rate.
        const int fps = engine.clock().targetFrameRate > 0 ? engine.clock().targetFrameRate : 60;
        const double spent =
            static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(frequency);
        const double budget = 1.0 / fps;
        // At 60 fps the budget is 16.7 ms and the limit 15 ms. A frame that vsync held for about
        // 16 ms gets no second wait; one that took 5 ms sleeps for 11 ms, the fraction being cut
        // off.
        if (spent < budget * 0.9) {
            SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
        }
    }
    return 0;
}

int Application::RunHeadless() {
    AutomationSession session(*engine_, *this);
    if (options_.script.empty() || options_.script == "-") {
        session.Run(std::cin, std::cout);
        return 0;
    }
    std::error_code ignored;
    std::ifstream script;
    // On some platforms a directory opens as a stream and fails only when read, so it is turned
    // away first. The error_code overload keeps a failed lookup from throwing; opening the file
    // then decides.
    if (!std::filesystem::is_directory(options_.script, ignored)) {
        script.open(options_.script);
    }
    if (!script.is_open() || !script) {
        std::cerr << "compendium: cannot read the script \"" << options_.script
                  << "\": not a readable file\n";
        return 1;
    }
    session.Run(script, std::cout);
    // bad() marks a real read error, unlike the plain end of input; commands before it have
    // already run.
    if (script.bad()) {
        std::cerr << "compendium: reading the script \"" << options_.script << "\" failed\n";
        return 1;
    }
    return 0;
}

// A zero or negative count does nothing. After a signal fewer frames run than asked, and the
// caller is not told.
void Application::StepFrames(int count) {
    // Frame by frame, so that a termination signal ends even a long step within one frame.
    for (int i = 0; i < count && !TerminationSignal(); ++i) {
        engine_->StepFrames(1);
    }
}

void Application::InjectPointer(PointerAction action, glm::vec2 p) {
    switch (action) {
        case PointerAction::Press:
            input_->QueuePointerDown(p);
            break;
        case PointerAction::Move:
            input_->QueuePointerMove(p);
            break;
        case PointerAction::Release:
            input_->QueuePointerUp(p);
            break;
    }
}

void Application::InjectBackKey() {
    input_->QueueBackKey();
}

std::optional<std::string> Application::Screenshot(const std::string& path) {
    if (!render_->display()) {
        return "no display to take a screenshot of";
    }
    return render_->display()->Screenshot(path);
}

// An object with a RectTransform always gets an answer, its centre; other objects depend on the
// render system's projection.
std::optional<glm::vec2> Application::ScreenPointOf(const SceneObject& object) {
    if (const auto* rect = object.GetBehaviour<RectTransform>()) {
        return rect->screenRect().center();
    }
    return render_->ScreenPointOf(object);
}

void Application::DescribeWidgets(const SceneObject& object, nlohmann::json& out) {
    DescribeWidgetsOf(object, out);
}

}  // namespace platform
