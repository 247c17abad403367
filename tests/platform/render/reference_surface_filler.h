#pragma once

#include <SDL.h>

#include "platform/render/triangle_batch.h"

namespace platform::reference {

// The first surface filler (floating-point edges, per-row colour planes), kept unchanged as
// the reference the current filler is compared with: tests check that both give the same
// pixels, benchmarks time both on the same frames.
void FillTriangles(SDL_Surface& surface, const SDL_Rect& clip, const TriangleBatch& batch);
void BlitTinted(SDL_Surface& surface, const SDL_Rect& clip, const SDL_Surface& source, int x, int y,
                SDL_Color tint);

}  // namespace platform::reference
