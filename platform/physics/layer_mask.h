#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

// Layers 0..31, as objects carry them (SceneObject::layer()). Five have fixed names.
inline constexpr int kLayerCount = 32;
inline constexpr int kDefaultLayer = 0;
inline constexpr int kTransparentFXLayer = 1;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kWaterLayer = 4;
inline constexpr int kUILayer = 5;

// A set of layers, bit n standing for layer n.
using LayerMaskBits = uint32_t;
inline constexpr LayerMaskBits kAllLayers = 0xFFFFFFFFu;
// What queries hit unless told otherwise: every layer but "Ignore Raycast".
inline constexpr LayerMaskBits kDefaultRaycastLayers = kAllLayers & ~(1u << kIgnoreRaycastLayer);

// Physics treats a layer outside 0..31 as the default layer.
[[nodiscard]] constexpr int ValidLayer(int layer) noexcept {
    return layer >= 0 && layer < kLayerCount ? layer : kDefaultLayer;
}
[[nodiscard]] constexpr LayerMaskBits LayerBit(int layer) noexcept {
    return 1u << ValidLayer(layer);
}

// The process-wide table of layer names: the fixed defaults plus the names games add at start-up.
class LayerMask {
  public:
    // The layer carrying this name, or -1.
    [[nodiscard]] static int NameToLayer(std::string_view name);
    // The name of a layer; empty when it has none or is out of range.
    [[nodiscard]] static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    [[nodiscard]] static LayerMaskBits GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    [[nodiscard]] static LayerMaskBits GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    // Names a layer, or clears its name when empty. Refused (false) for a layer out of range, a
    // layer with a fixed name, or a name another layer already has.
    static bool SetLayerName(int layer, std::string name);
};

}  // namespace platform
