/*
 * Turns a draw list into pixels, through SDL or by writing to a software surface directly. Draw
 * walks the commands in order: shapes gather in an open batch or run, which Flush closes with the
 * clip in force, and text and pictures close it first so that nothing changes places. With a
 * surface, closed batches and upright text wait in pixels_ until RunPixelWork carries them out,
 * before any SDL drawing that must lie over them. In the other direction, sdlPending_ makes
 * SyncSdl flush SDL's commands before pixels are written. Without a surface, shapes go straight to
 * SDL_RenderGeometry.
 */
#include "platform/render/rasterizer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/surface_filler.h"

namespace platform {
namespace {

// Rounds outwards so that a partly covered pixel stays inside the clip: x 10.4 with width 5.2 ends
// at 15.6, which gives x 10 and width 6. A negative size comes out as 0.
SDL_Rect ToPixelRect(const ScreenRect& r) {
    const int x0 = static_cast<int>(std::floor(r.x));
    const int y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.width));
    const int y1 = static_cast<int>(std::ceil(r.y + r.height));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    if (!SDL_IntersectRect(&a, &b, &out)) {
        return {a.x, a.y, 0, 0};
    }
    return out;
}

}  // namespace

Rasterizer::Rasterizer(SDL_Renderer* renderer, SDL_Surface* surface, TriangleFiller fill)
    : renderer_(renderer), surface_(surface), fill_(fill) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Delegates first, then switches to shapes in place; that depends on the surface and not on the
// bands, so null bands still take this path on the calling thread.
Rasterizer::Rasterizer(SDL_Renderer* renderer, SDL_Surface* surface, BandWorkers* bands)
    : Rasterizer(renderer, surface, FillTriangles) {
    bands_ = bands;
    shapesInPlace_ = surface_ != nullptr;
}

void Rasterizer::Clear(const Color& color) {
    const SDL_Color c = ToSdlColor(color);
    if (surface_) {
        SyncSdl();
        SDL_FillRect(surface_, nullptr, SDL_MapRGBA(surface_->format, c.r, c.g, c.b, c.a));
        return;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

glm::vec2 Rasterizer::TargetSize() const {
    if (surface_) {
        return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
    }
    int w = 0;
    int h = 0;
    SDL_RenderGetLogicalSize(renderer_, &w, &h);
    if (w == 0 || h == 0) {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    }
    return {static_cast<float>(w), static_cast<float>(h)};
}

std::optional<size_t> Rasterizer::LastCoveringCommand(const DrawList& list) const {
    const glm::vec2 target = TargetSize();
    const auto& commands = list.commands();
    for (size_t i = commands.size(); i-- > 0;) {
        const DrawCommand& c = commands[i];
        // A see-through bottom colour or outline would let earlier commands show, so each must be
        // opaque where present.
        const bool opaque = c.color.a >= 1.0f && (!c.bottomColor || c.bottomColor->a >= 1.0f) &&
                            (c.outlineWidth <= 0.0f || c.outlineColor.a >= 1.0f);
        const bool plain = c.kind == DrawKind::Rect && c.filled && c.cornerRadius <= 0.0f &&
                           c.rotationDegrees == 0.0f && !c.clip;
        if (plain && opaque && c.center.x - c.size.x * 0.5f <= 0.0f &&
            c.center.y - c.size.y * 0.5f <= 0.0f && c.center.x + c.size.x * 0.5f >= target.x &&
            c.center.y + c.size.y * 0.5f >= target.y) {
            return i;
        }
    }
    return std::nullopt;
}

void Rasterizer::Draw(const DrawList& list, ImageStore* images) {
    if (shapesInPlace_ && bands_) {
        bands_->WakeForJob();  // they wake while the list is gone through
    }
    text_.BeginFrame();
    pixels_.BeginFrame();
    tessellation_.BeginFrame();
    clipped_ = true;  // forces the first ApplyClip to set the state
    ApplyClip(std::nullopt);
    const auto& commands = list.commands();
    const size_t first = LastCoveringCommand(list).value_or(0);
    tessellation_.Prepare(commands, first);
    // Batches take copies of the triangles, so these must be ready before the loop; shapes in
    // place are tessellated later, inside RunPixelWork.
    if (!shapesInPlace_) {
        tessellation_.Tessellate(0, 1);
    }
    for (size_t i = first; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        ApplyClip(c.clip);
        if (clipped_ && (clipRect_.w <= 0 || clipRect_.h <= 0)) {
            continue;
        }
        switch (c.kind) {
            case DrawKind::Text:
                Flush();
                DrawText(c);
                break;
            case DrawKind::Image:
                Flush();
                DrawImage(c, images);
                break;
            default:
                AddShape(i, c);
                break;
        }
    }
    // The last shapes must be closed before the queue runs, since RunPixelWork looks only at
    // queued work; SDL's own remainder is flushed last.
    Flush();
    RunPixelWork();
    ApplyClip(std::nullopt);
    SyncSdl();
}

void Rasterizer::ApplyClip(const std::optional<ScreenRect>& clip) {
    if (!clip && !clipped_) {
        return;
    }
    const SDL_Rect wanted = clip ? ToPixelRect(*clip) : SDL_Rect{0, 0, 0, 0};
    if (clip && clipped_ && SDL_RectEquals(&wanted, &clipRect_)) {
        return;
    }
    // Flush uses the old clip, from clipRect_ or from the renderer, so it must come before either
    // changes.
    Flush();
    clipped_ = clip.has_value();
    clipRect_ = wanted;
    // The surface path clips its own pixel writes; SDL still draws text and pictures there.
    SDL_RenderSetClipRect(renderer_, clipped_ ? &clipRect_ : nullptr);
}

// In place, just a pointer to the tessellated shape is queued, so that shape must stay put until
// the pixel work has run; a null from ShapeOf adds nothing.
void Rasterizer::AddShape(size_t index, const DrawCommand& c) {
    if (!shapesInPlace_) {
        tessellation_.AddPrepared(index, c, pixels_.open());
    } else if (const TriangleShape* shape = tessellation_.ShapeOf(index)) {
        pixels_.AddShape(*shape);
    }
}

void Rasterizer::Flush() {
    // Triangles are not counted here: the shapes may not be tessellated yet, so RunPixelWork adds
    // the number that Run answers.
    if (shapesInPlace_) {
        pixels_.QueueOpenShapes(PixelClip());
        return;
    }
    TriangleBatch& batch = pixels_.open();
    if (batch.empty()) {
        return;
    }
    stats_.triangles += static_cast<int64_t>(batch.triangleCount());
    if (surface_) {
        pixels_.QueueOpen(PixelClip());
        return;
    }
    SDL_RenderGeometry(renderer_, nullptr, batch.vertices.data(),
                       static_cast<int>(batch.vertices.size()), batch.indices.data(),
                       static_cast<int>(batch.indices.size()));
    batch.Clear();
}

SDL_Rect Rasterizer::PixelClip() const {
    const SDL_Rect whole{0, 0, surface_->w, surface_->h};
    return clipped_ ? Intersect(clipRect_, whole) : whole;
}

void Rasterizer::RunPixelWork() {
    // Without a surface nothing is ever queued, so this return also keeps a null surface_ from
    // being dereferenced.
    if (pixels_.empty()) {
        return;
    }
    SyncSdl();
    const size_t triangles = pixels_.Run(*surface_, fill_, bands_, [this](int band, int bands) {
        tessellation_.Tessellate(band, bands);
    });
    stats_.triangles += static_cast<int64_t>(triangles);
}

void Rasterizer::SyncSdl() {
    if (sdlPending_) {
        SDL_RenderFlush(renderer_);
        sdlPending_ = false;
    }
}

void Rasterizer::DrawText(const DrawCommand& c) {
    if (c.text.empty() || c.color.a <= 0.0f) {
        return;
    }
    // A window larger than the logical screen scales everything up: glyphs are rendered at
    // the size they will show at, so text stays as crisp as the shapes.
    float scale = 1.0f;
    if (!surface_) {
        float sx = 1.0f;
        SDL_RenderGetScale(renderer_, &sx, &scale);
        scale = std::clamp(scale, 0.25f, 4.0f);
    }
    const int pixelSize = FontPixelSize(c.fontSize * scale);
    const TextLayout& layout = text_.Layout(c.text, pixelSize, c.bold, c.size.x * scale);
    if (layout.lines.empty()) {
        return;
    }
    const glm::vec2 topLeft = c.center - c.size * 0.5f;
    const float lineHeight = layout.lineHeight / scale;
    float y = topLeft.y;
    // With a box 100 high and text 60 high in logical pixels, Middle starts 20 down and Bottom 40.
    if (c.verticalAlign == TextVerticalAlign::Middle) {
        y += (c.size.y - layout.size.y / scale) * 0.5f;
    } else if (c.verticalAlign == TextVerticalAlign::Bottom) {
        y += c.size.y - layout.size.y / scale;
    }
    const SDL_Color tint = ToSdlColor(c.color);
    const bool rotated = std::abs(c.rotationDegrees) > 0.01f;
    // y moves on in the loop header, so a line that fails to render still leaves its gap.
    for (size_t i = 0; i < layout.lines.size(); ++i, y += lineHeight) {
        TextCache::Line* line = text_.RenderedLine(layout.lines[i], pixelSize, c.bold);
        if (!line) {
            continue;
        }
        const float width = layout.lineWidths[i] / scale;
        float x = topLeft.x;
        if (c.align == TextAlign::Center) {
            x += (c.size.x - width) * 0.5f;
        } else if (c.align == TextAlign::Right) {
            x += c.size.x - width;
        }
        // Whole output pixels keep the glyphs as sharp as SDL_ttf rendered them.
        const float px = std::round(x * scale) / scale;
        const float py = std::round(y * scale) / scale;
        ++stats_.textLines;
        // With a surface, scale is 1 and px and py are already whole, so the casts to int lose
        // nothing; turned text needs SDL.
        if (surface_ && !rotated) {
            pixels_.QueueBlit(PixelClip(), *line->pixels, static_cast<int>(px),
                              static_cast<int>(py), tint);
            continue;
        }
        RunPixelWork();  // SDL draws what comes after it
        SDL_Texture* texture = text_.TextureOf(*line, renderer_);
        if (!texture) {
            continue;
        }
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        const SDL_FRect dst{px, py, static_cast<float>(line->width) / scale,
                            static_cast<float>(line->height) / scale};
        // The pivot is measured from dst's corner, so each line turns about the centre of the
        // whole text box and the lines stay together as a block.
        const SDL_FPoint pivot{c.center.x - dst.x, c.center.y - dst.y};
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, c.rotationDegrees, &pivot,
                          SDL_FLIP_NONE);
        sdlPending_ = true;
    }
}

void Rasterizer::DrawImage(const DrawCommand& c, ImageStore* images) {
    ImageStore::Image* image = images ? images->Find(c.imageId) : nullptr;
    if (!image || image->size.x <= 0 || image->size.y <= 0) {
        return;
    }
    SDL_Texture* texture = TextureOfImage(c.imageId, *image);
    if (!texture) {
        return;
    }
    RunPixelWork();  // SDL draws what comes after it
    const SDL_Color tint = ToSdlColor(c.color);
    // Both are set on each draw because the texture keeps them, and another command may show the
    // same picture with another tint.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    const SDL_FRect dst{c.center.x - c.size.x * 0.5f, c.center.y - c.size.y * 0.5f, c.size.x,
                        c.size.y};
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, c.rotationDegrees, nullptr, SDL_FLIP_NONE);
    sdlPending_ = true;
    ++stats_.images;
}

// Keeps one texture per image id and rebuilds it when the version changes. A failure returns null
// and is tried again at the next call, because the early return needs both a texture and a
// matching version.
SDL_Texture* Rasterizer::TextureOfImage(int id, ImageStore::Image& image) {
    ImageTexture& entry = imageTextures_[id];
    if (entry.texture && entry.version == image.version) {
        return entry.texture.get();
    }
    RasterizeImage(image);
    if (!image.pixels) {
        return nullptr;
    }
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, image.pixels.get()));
    entry.version = image.version;
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        // Smooth scaling for pictures shown at another size than they were drawn.
        SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    }
    return entry.texture.get();
}

void RasterizeImage(ImageStore::Image& image) {
    if (image.pixels && image.pixelsVersion == image.version) {
        return;
    }
    image.pixels = MakeSurface(image.size.x, image.size.y);
    image.pixelsVersion = image.version;
    if (!image.pixels) {
        return;
    }
    RendererPtr renderer(SDL_CreateSoftwareRenderer(image.pixels.get()));
    if (!renderer) {
        // pixelsVersion is already up to date, so blank pixels left here would be taken for a
        // finished picture next time.
        image.pixels.reset();
        return;
    }
    // Declared after renderer so that it is destroyed first, as it holds a raw pointer to it.
    Rasterizer painter(renderer.get(), image.pixels.get());
    painter.Clear(Color::Clear());
    painter.Draw(image.drawing, nullptr);  // a picture never shows other pictures
}

}  // namespace platform
