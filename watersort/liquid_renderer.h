#pragma once

#include <array>
#include <string_view>

#include "platform/core/color.h"
#include "platform/render/renderer.h"
#include "watersort/bottle.h"
#include "watersort/liquid_shape.h"

namespace watersort {

// One of a layer's two effect sprites: the surface highlight or the body sheen. Shown while
// its object is active; drawn by the liquid renderer of its parent object.
class LiquidLayerSprite final : public platform::Behaviour {
  public:
    enum class Kind { Surface, Body };
    Kind kind = Kind::Body;
    int layer = 0;
    platform::Color color = platform::Color::White();
};

// Our liquid "shader": up to four stacked colour bands inside the bottle's interior, with the
// material properties "_FillAmount" (upright fill of the interior's height), "_SARM" (how the
// band heights shrink as the bottle tilts, so the surface stays level and holds the liquid)
// and "_C1".."_C4" (layer colours from the bottom). Bands are cut by world-horizontal lines.
class LiquidRenderer final : public platform::Renderer {
  public:
    LiquidRenderer();

    // Unknown names are ignored, as a material ignores properties it lacks.
    void SetFloat(std::string_view property, float value);
    void SetColor(std::string_view property, const platform::Color& value);
    [[nodiscard]] float GetFloat(std::string_view property) const;
    [[nodiscard]] platform::Color GetColor(std::string_view property) const;

    // The bands as they would be drawn now, in world space.
    [[nodiscard]] LiquidBands CurrentBands() const;

    const BottleShape* shape = &StandardBottleShape();
    // Band boundaries: the fill table of the bottle.
    std::array<float, kBottleCapacity + 1> bandLevels = StandardPourTables().fillamounts;

    void Record(const platform::CameraView& view, platform::DrawList& out) const override;

  private:
    float fillAmount_ = 0.0f;
    float sarm_ = 1.0f;
    std::array<platform::Color, kBottleCapacity> colours_{};
};

// The colour of a surface sprite: the layer's hue and value at half the saturation.
[[nodiscard]] platform::Color HalfSaturation(const platform::Color& c);

}  // namespace watersort
