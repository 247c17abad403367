#include "platform/render/display.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include <SDL_image.h>

#include "platform/core/log.h"
#include "platform/render/screen.h"

namespace platform {
namespace {

constexpr Color kLetterbox = Color::Black();

glm::ivec2 ScreenPixels() {
    return {Screen::width(), Screen::height()};
}

}  // namespace

Display::~Display() {
    rasterizer_.reset();
    renderer_.reset();
    surface_.reset();
    window_.reset();
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

Display::Opening Display::OpenHeadless() {
    Opening result;
    std::unique_ptr<Display> display(new Display());
    if (!display->MakeSurface(ScreenPixels(), result.error)) {
        return result;
    }
    result.display = std::move(display);
    return result;
}

bool Display::MakeSurface(glm::ivec2 size, std::string& error) {
    rasterizer_.reset();
    renderer_.reset();
    surface_ = platform::MakeSurface(size.x, size.y);
    if (surface_) {
        renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    }
    if (!renderer_) {
        error = std::string("cannot make an offscreen surface: ") + SDL_GetError();
        surface_.reset();
        return false;
    }
    rasterizer_ = std::make_unique<Rasterizer>(renderer_.get(), surface_.get());
    logicalSize_ = size;
    rasterizer_->Clear(kLetterbox);
    return true;
}

Display::Opening Display::OpenWindow(const WindowSettings& settings) {
    Opening result;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        result.error =
            std::string("cannot open a window: no video device (") + SDL_GetError() + ")";
        return result;
    }
    // With no display server SDL quietly falls back to a driver that shows nothing; a player
    // would face a silent program, so refuse unless that driver was asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    const std::string chosen = driver ? driver : "";
    if ((chosen == "offscreen" || chosen == "dummy") && (!requested || chosen != requested)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        result.error = "cannot open a window: no display found (only SDL's " + chosen +
                       " video driver is available)";
        return result;
    }
    std::unique_ptr<Display> display(new Display());
    display->videoStarted_ = true;
    const glm::ivec2 size = ScreenPixels();
    const int w = static_cast<int>(std::lround(static_cast<float>(size.x) * settings.scale));
    const int h = static_cast<int>(std::lround(static_cast<float>(size.y) * settings.scale));
    display->window_.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                            SDL_WINDOWPOS_CENTERED, w, h,
                                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!display->window_) {
        result.error = std::string("cannot open a window: ") + SDL_GetError();
        return result;
    }
    Uint32 accelerated = SDL_RENDERER_ACCELERATED;
    if (settings.vsync) {
        accelerated |= SDL_RENDERER_PRESENTVSYNC;
    }
    display->renderer_.reset(SDL_CreateRenderer(display->window_.get(), -1, accelerated));
    if (!display->renderer_) {
        LogWarning(std::string("render: no accelerated renderer (") + SDL_GetError() +
                   "), drawing the window in software");
        display->renderer_.reset(
            SDL_CreateRenderer(display->window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!display->renderer_) {
        result.error = std::string("cannot draw into the window: ") + SDL_GetError();
        return result;
    }
    SDL_RenderSetLogicalSize(display->renderer_.get(), size.x, size.y);
    display->logicalSize_ = size;
    display->rasterizer_ = std::make_unique<Rasterizer>(display->renderer_.get(), nullptr);
    result.display = std::move(display);
    return result;
}

void Display::SyncToScreen() {
    const glm::ivec2 wanted = ScreenPixels();
    if (wanted == logicalSize_) {
        return;
    }
    if (headless()) {
        std::string error;
        if (!MakeSurface(wanted, error)) {
            LogError("render: " + error);
        }
        return;
    }
    SDL_RenderSetLogicalSize(renderer_.get(), wanted.x, wanted.y);
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    if ((w > h) != (wanted.x > wanted.y)) {
        SDL_SetWindowSize(window_.get(), h, w);  // the window turns with the screen
    }
    logicalSize_ = wanted;
}

void Display::Present(const DrawList& frame, ImageStore* images) {
    SyncToScreen();
    if (!rasterizer_) {
        return;
    }
    // A window always clears (its letterbox); a surface only when the frame leaves gaps.
    if (!headless() || !rasterizer_->LastCoveringCommand(frame)) {
        rasterizer_->Clear(kLetterbox);
    }
    rasterizer_->Draw(frame, images);
    if (!headless()) {
        SDL_RenderPresent(renderer_.get());
        lastFrame_ = frame;
        lastImages_ = images;
    }
}

SurfacePtr Display::Capture() {
    if (headless()) {
        return surface_ ? SurfacePtr(SDL_DuplicateSurface(surface_.get())) : nullptr;
    }
    SurfacePtr pixels = platform::MakeSurface(logicalSize_.x, logicalSize_.y);
    if (!pixels) {
        return nullptr;
    }
    RendererPtr renderer(SDL_CreateSoftwareRenderer(pixels.get()));
    if (!renderer) {
        return nullptr;
    }
    Rasterizer offscreen(renderer.get(), pixels.get());
    offscreen.Clear(kLetterbox);
    offscreen.Draw(lastFrame_, lastImages_);
    return pixels;
}

std::optional<std::string> Display::Screenshot(const std::string& path) {
    SurfacePtr pixels = Capture();
    if (!pixels) {
        return std::string("cannot capture the screen: ") + SDL_GetError();
    }
    if (IMG_SavePNG(pixels.get(), path.c_str()) != 0) {
        return "cannot write " + path + ": " + IMG_GetError();
    }
    return std::nullopt;
}

Color Display::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return Color::Clear();
    }
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace platform
