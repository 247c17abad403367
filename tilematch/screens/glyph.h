#pragma once

#include <span>
#include <vector>

#include "platform/render/icons.h"
#include "platform/ui/ui_graphic.h"

namespace tilematch {

// Pictures of Tile Match's screens that the engine's icon set lacks, drawn from shape parts.
enum class Glyph { Speaker, Note, Video, Chest, Wheel, Piggy, Bag, Grid, Pointer, Thumb };

[[nodiscard]] std::span<const platform::IconPart> GlyphParts(Glyph glyph);

// Paints shape parts (a unit box, y up) over its rectangle, turning with it.
class UiGlyph final : public platform::UiGraphic {
  public:
    UiGlyph() { raycastTarget = false; }
    std::vector<platform::IconPart> parts;

    void SetGlyph(Glyph glyph);

  protected:
    void OnPaint(const platform::UiPaintContext& context) const override;
};

}  // namespace tilematch
