/*
 * Holds one name per layer in a single table shared by the whole process, and finds layers by a
 * linear search through it. Lookups and renames go through the same table, so a new name is found
 * by the next NameToLayer or GetMask call.
 */
#include "platform/physics/layer_mask.h"

#include <array>

namespace platform {
namespace {

// Built on first use, so it is ready even when called during another file's static initialisation.
std::array<std::string, kLayerCount>& Names() {
    static std::array<std::string, kLayerCount> names = [] {
        std::array<std::string, kLayerCount> defaults;
        defaults[kDefaultLayer] = "Default";
        defaults[kTransparentFXLayer] = "TransparentFX";
        defaults[kIgnoreRaycastLayer] = "Ignore Raycast";
        defaults[kWaterLayer] = "Water";
        defaults[kUILayer] = "UI";
        return defaults;
    }();
    return names;
}

// Layer 3 is not among these, so it can be named like layers 6 to 31.
bool HasFixedName(int layer) {
    return layer == kDefaultLayer || layer == kTransparentFXLayer || layer == kIgnoreRaycastLayer ||
           layer == kWaterLayer || layer == kUILayer;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, so without this check an empty name would match the
    // first of them.
    if (name.empty()) {
        return -1;
    }
    const auto& names = Names();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (names[static_cast<size_t>(layer)] == name) {
            return layer;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        return {};
    }
    return Names()[static_cast<size_t>(layer)];
}

LayerMaskBits LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMaskBits mask = 0;
    for (std::string_view name : names) {
        if (const int layer = NameToLayer(name); layer >= 0) {
            mask |= 1u << layer;
        }
    }
    return mask;
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount || HasFixedName(layer)) {
        return false;
    }
    // An empty name finds no holder, so any number of layers can be cleared. Giving a layer the
    // name it already has also succeeds.
    if (const int holder = NameToLayer(name); holder >= 0 && holder != layer) {
        return false;
    }
    Names()[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

}  // namespace platform
