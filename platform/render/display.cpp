/*
 * Records each presented frame and turns it into pixels only when something needs them. Present
 * keeps a copy of the frame and marks it pending, DrawPending rasterises it, and Show puts the
 * result on the window if there is one. Headless, the pixels wait for a read such as Capture or
 * PixelAt. Two flags steer this: pending_ says the kept frame is not drawn yet, and invalid_ says
 * the next one counts as changed even if equal. The rasteriser draws either straight into the
 * window's renderer or into a surface that MakeSurface builds.
 */
#include "platform/render/display.h"

#include <algorithm>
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

// A failed query answers false, so MakeRenderer then goes on to draw directly through the
// renderer.
bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The kind is tested as well because commands of other kinds carry an imageId too, -1 by default.
bool ShowsPicture(const DrawList& frame, int imageId) {
    return std::any_of(frame.commands().begin(), frame.commands().end(), [&](const DrawCommand& c) {
        return c.kind == DrawKind::Image && c.imageId == imageId;
    });
}

}  // namespace

// Users go before what they use: the rasteriser holds raw pointers to a renderer and perhaps the
// surface, a texture belongs to its renderer, and a renderer draws into its surface or window.
// Left to the members' own destructors, all this would happen after the video subsystem had quit.
Display::~Display() {
    rasterizer_.reset();
    streamed_.reset();
    surfaceRenderer_.reset();
    surface_.reset();
    renderer_.reset();
    window_.reset();
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

Display::Opening Display::OpenHeadless() {
    Opening result;
    std::unique_ptr<Display> display(new Display());
    // With no renderer_ set, MakeSurface skips the streaming texture, and the video subsystem is
    // never started.
    if (!display->MakeSurface(ScreenPixels(), result.error)) {
        return result;
    }
    result.display = std::move(display);
    return result;
}

// Replaces the surface and all that hangs on it, for the first opening and for each change of
// size. On failure rasterizer_ stays null, which DrawPending checks for, and logicalSize_ is left
// as it was.
bool Display::MakeSurface(glm::ivec2 size, std::string& error) {
    rasterizer_.reset();
    streamed_.reset();
    surfaceRenderer_.reset();
    surface_ = platform::MakeSurface(size.x, size.y);
    if (surface_) {
        surfaceRenderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    }
    if (surfaceRenderer_ && renderer_) {
        streamed_.reset(SDL_CreateTexture(renderer_.get(), kPixelFormat,
                                          SDL_TEXTUREACCESS_STREAMING, size.x, size.y));
    }
    if (streamed_) {
        SDL_SetTextureScaleMode(streamed_.get(), SDL_ScaleModeLinear);  // smoother when resized
    }
    if (!surfaceRenderer_ || (renderer_ && !streamed_)) {
        // The SDL error is read before the resets below, whose own SDL calls might change it.
        error = std::string("cannot make an offscreen surface: ") + SDL_GetError();
        surfaceRenderer_.reset();
        surface_.reset();
        return false;
    }
    rasterizer_ = std::make_unique<Rasterizer>(surfaceRenderer_.get(), surface_.get(),
                                               &BandWorkers::Shared());
    logicalSize_ = size;
    rasterizer_->Clear(kLetterbox);
    // The new surface holds only the letterbox colour, so even a frame equal to the last must be
    // drawn again.
    invalid_ = true;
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
    // With the variable unset, "offscreen" is refused; with it set to "dummy" and "dummy" chosen,
    // opening goes on.
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    const std::string chosen = driver ? driver : "";
    if ((chosen == "offscreen" || chosen == "dummy") && (!requested || chosen != requested)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        result.error = "cannot open a window: no display found (only SDL's " + chosen +
                       " video driver is available)";
        return result;
    }
    std::unique_ptr<Display> display(new Display());
    // From here the destructor quits the video subsystem, so the early returns below need no
    // cleanup; the return above had to quit by itself.
    display->videoStarted_ = true;
    const glm::ivec2 size = ScreenPixels();
    // Halves round away from zero: a 405-pixel screen width at scale 1.5 is 607.5 and gives a
    // 608-pixel window.
    const int w = static_cast<int>(std::lround(static_cast<float>(size.x) * settings.scale));
    const int h = static_cast<int>(std::lround(static_cast<float>(size.y) * settings.scale));
    display->window_.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                            SDL_WINDOWPOS_CENTERED, w, h,
                                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!display->window_) {
        result.error = std::string("cannot open a window: ") + SDL_GetError();
        return result;
    }
    if (!display->MakeRenderer(settings, result.error)) {
        return result;
    }
    result.display = std::move(display);
    return result;
}

bool Display::MakeRenderer(const WindowSettings& settings, std::string& error) {
    Uint32 accelerated = SDL_RENDERER_ACCELERATED;
    if (settings.vsync) {
        accelerated |= SDL_RENDERER_PRESENTVSYNC;
    }
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, accelerated));
    if (!renderer_) {
        LogWarning(std::string("render: no accelerated renderer (") + SDL_GetError() +
                   "), drawing the window in software");
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer_) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return false;
    }
    const glm::ivec2 size = ScreenPixels();
    SDL_RenderSetLogicalSize(renderer_.get(), size.x, size.y);
    logicalSize_ = size;
    // SDL's software renderer fills shapes several times slower than our filler does, so
    // without acceleration the frame is drawn into a surface and streamed as one texture.
    if (IsSoftware(renderer_.get())) {
        // Needs renderer_ to be set already, since the streaming texture is created on it.
        if (!MakeSurface(size, error)) {
            error = "cannot draw into the window: " + error;
            return false;
        }
        return true;
    }
    rasterizer_ = std::make_unique<Rasterizer>(renderer_.get(), nullptr);
    return true;
}

// A change of size always sets invalid_, so Present must call this before it compares frames.
void Display::SyncToScreen() {
    const glm::ivec2 wanted = ScreenPixels();
    if (wanted == logicalSize_) {
        return;
    }
    invalid_ = true;
    if (window_) {
        SDL_RenderSetLogicalSize(renderer_.get(), wanted.x, wanted.y);
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window_.get(), &w, &h);
        // Swaps the sides only when one is wide and the other is not: an 800x600 window with a
        // 720x1280 screen becomes 600x800, while a window the user already made tall keeps its
        // size.
        if ((w > h) != (wanted.x > wanted.y)) {
            SDL_SetWindowSize(window_.get(), h, w);  // the window turns with the screen
        }
        logicalSize_ = wanted;
    }
    if (surface_) {
        std::string error;
        if (!MakeSurface(wanted, error)) {
            LogError("render: " + error);
        }
    }
}

// The store's revision catches pictures that changed under the same ids, which equal commands
// would hide. The command lists, the costly part, are compared last.
bool Display::SameAsLast(const DrawList& frame, const ImageStore* images) const {
    return !invalid_ && images == lastImages_ &&
           (images ? images->revision() : 0) == lastImagesRevision_ &&
           frame.commands() == last_.commands();
}

void Display::Present(const DrawList& frame, ImageStore* images) {
    SyncToScreen();
    ++counts_.presented;
    // An unchanged frame leaves pending_ alone, so a recorded frame that nobody has read yet still
    // gets drawn later. Headless, presenting A, then a different B, then capturing counts two
    // presented but one rasterised, and A is never drawn.
    if (SameAsLast(frame, images)) {
        ++counts_.unchanged;
    } else {
        last_ = frame;
        lastImages_ = images;
        lastImagesRevision_ = images ? images->revision() : 0;
        invalid_ = false;
        pending_ = true;
    }
    if (rasterization_ == Rasterization::EveryFrame) {
        pending_ = true;
    }
    if (window_ || rasterization_ == Rasterization::EveryFrame) {
        DrawPending();
    }
}

void Display::DrawBeforeLosing(int imageId) {
    if (pending_ && ShowsPicture(last_, imageId)) {
        DrawPending();
    }
}

void Display::DrawPending() {
    if (!pending_ || !rasterizer_) {
        return;
    }
    // Cleared before drawing, so repeated calls do nothing until Present records another frame.
    // Without a rasteriser the return above keeps the flag set.
    pending_ = false;
    // A surface needs no clear when the frame covers it; a window always clears (its
    // letterbox).
    if (!surface_ || !rasterizer_->LastCoveringCommand(last_)) {
        rasterizer_->Clear(kLetterbox);
    }
    rasterizer_->Draw(last_, lastImages_);
    ++counts_.rasterized;
    if (window_) {
        Show();
    }
}

void Display::Show() {
    if (streamed_) {
        SDL_UpdateTexture(streamed_.get(), nullptr, surface_->pixels, surface_->pitch);
        // A clip left on the window's renderer would cut the copy below.
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer_.get());
        SDL_RenderCopy(renderer_.get(), streamed_.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_.get());
    ++counts_.shown;
}

// The caller owns the result in both cases: a duplicate of the surface, or a fresh rendering of
// last_ where frames go straight to the window. Null means an allocation failed.
SurfacePtr Display::Capture() {
    DrawPending();
    if (surface_) {
        return SurfacePtr(SDL_DuplicateSurface(surface_.get()));
    }
    SurfacePtr pixels = platform::MakeSurface(logicalSize_.x, logicalSize_.y);
    if (!pixels) {
        return nullptr;
    }
    RendererPtr renderer(SDL_CreateSoftwareRenderer(pixels.get()));
    if (!renderer) {
        return nullptr;
    }
    // Declared after the renderer and the surface it points to, so it is destroyed before the
    // renderer.
    Rasterizer offscreen(renderer.get(), pixels.get(), &BandWorkers::Shared());
    offscreen.Clear(kLetterbox);
    offscreen.Draw(last_, lastImages_);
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

Color Display::PixelAt(int x, int y) {
    DrawPending();
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return Color::Clear();
    }
    // The pitch counts bytes and may exceed the row's pixels, so the row is found in bytes and
    // only then indexed as 32-bit pixels.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace platform
