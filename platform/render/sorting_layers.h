#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The named sorting layers of 2D drawing, in drawing order (the first is drawn first), as a
// game defines them, e.g. "Floor1".."Floor8", "Move", "Hover", "Tut", ..., "Default".
// "Default" always exists; a name that was never defined logs one warning and counts as
// "Default".
class SortingLayers {
  public:
    static constexpr std::string_view kDefault = "Default";

    SortingLayers() : names_{std::string(kDefault)} {}

    // Replaces the order. "Default" keeps the place it is given, or comes first when absent;
    // repeated names keep their first place.
    void Define(const std::vector<std::string>& namesInOrder);
    // Appends a layer above all others (nothing when it exists).
    void Add(std::string_view name);

    [[nodiscard]] int IndexOf(std::string_view name);
    [[nodiscard]] bool Contains(std::string_view name) const;
    [[nodiscard]] const std::vector<std::string>& names() const noexcept { return names_; }

  private:
    [[nodiscard]] int Find(std::string_view name) const;

    std::vector<std::string> names_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace platform
