#pragma once

#include <SDL.h>

#include "platform/render/triangle_batch.h"

namespace platform {

// Direct pixel work on 32-bit ARGB surfaces: the fast path of the software display, where
// SDL's own triangle filler costs several times more (it blends each triangle through a
// temporary surface). Results match what a GPU draws from the same triangles: a pixel is
// covered when its centre lies inside, left and top edges included and right and bottom ones
// excluded, so triangles sharing an edge never cover a pixel twice; colours are interpolated
// at pixel centres and blended with straight alpha.

// Fills every triangle of batch inside clip (which must lie within the surface).
void FillTriangles(SDL_Surface& surface, const SDL_Rect& clip, const TriangleBatch& batch);

// Rows [rowBegin, rowEnd) of what FillTriangles(surface, clip, batch) draws, nothing else:
// bands of the surface filled this way, one after another or at once, give exactly its pixels.
void FillTriangleRows(SDL_Surface& surface, const SDL_Rect& clip, const TriangleBatch& batch,
                      int rowBegin, int rowEnd);

// FillTriangleRows for one shape, passed over at once when its rows lie outside
// [rowBegin, rowEnd). Shapes filled one after another give the pixels of one batch holding
// them all in the same order.
void FillShapeRows(SDL_Surface& surface, const SDL_Rect& clip, const TriangleShape& shape,
                   int rowBegin, int rowEnd);

// A function with FillTriangles' contract, so another filler can stand in for comparisons.
using TriangleFiller = void (*)(SDL_Surface& surface, const SDL_Rect& clip,
                                const TriangleBatch& batch);

// Blends a white-on-transparent picture (rendered text) in tint at (x, y), inside clip.
void BlitTinted(SDL_Surface& surface, const SDL_Rect& clip, const SDL_Surface& source, int x, int y,
                SDL_Color tint);

}  // namespace platform
