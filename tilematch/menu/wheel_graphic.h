#pragma once

#include <vector>

#include "platform/ui/ui_graphic.h"

namespace tilematch {

// The spin wheel's face: equal segments of alternating colours with a rim of bulbs and a hub,
// turning with its rectangle. Segment i is centred i steps clockwise from the top.
class WheelGraphic final : public platform::UiGraphic {
  public:
    WheelGraphic() { raycastTarget = false; }
    std::vector<platform::Color> segmentColors;
    platform::Color rimColor = platform::Color::Hex(0x8a3b12);
    platform::Color bulbColor = platform::Color::Hex(0xfff3b0);

  protected:
    void OnPaint(const platform::UiPaintContext& context) const override;
};

}  // namespace tilematch
