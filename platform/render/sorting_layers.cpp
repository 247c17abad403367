/*
 * Keeps layer names in a vector where a name's position is its drawing index, found by linear
 * scan.
 */
#include "platform/render/sorting_layers.h"

#include "platform/core/log.h"

namespace platform {

void SortingLayers::Define(const std::vector<std::string>& namesInOrder) {
    names_.clear();
    for (const std::string& name : namesInOrder) {
        // Searches the list built so far, so {"A", "B", "A"} gives A = 0, B = 1.
        if (Find(name) < 0) {
            names_.push_back(name);
        }
    }
    if (Find(kDefault) < 0) {
        // Shifts every other layer up by one.
        names_.insert(names_.begin(), std::string(kDefault));
    }
    // Names still unknown under the new order warn once more.
    warned_.clear();
}

// Existing indices stay valid, since names only go on the end.
void SortingLayers::Add(std::string_view name) {
    if (Find(name) < 0) {
        names_.emplace_back(name);
    }
}

int SortingLayers::Find(std::string_view name) const {
    // A handful of short names: a linear scan beats hashing here.
    for (size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int SortingLayers::IndexOf(std::string_view name) {
    if (const int found = Find(name); found >= 0) {
        return found;
    }
    if (warned_.find(name) == warned_.end()) {
        warned_.emplace(name);
        LogWarning("render: unknown sorting layer \"" + std::string(name) +
                   "\", drawn as \"Default\"");
    }
    // Never -1, because the constructor and Define both ensure "Default".
    return Find(kDefault);
}

bool SortingLayers::Contains(std::string_view name) const {
    return Find(name) >= 0;
}

}  // namespace platform
