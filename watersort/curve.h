#pragma once

#include <vector>

namespace watersort {

// A value by time from keyframes, linear between them and held beyond the ends.
class Curve {
  public:
    struct Key {
        float time;
        float value;
    };

    Curve() = default;
    // Keys in ascending time.
    explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

    [[nodiscard]] float Evaluate(float time) const noexcept;
    [[nodiscard]] const std::vector<Key>& keys() const noexcept { return keys_; }

  private:
    std::vector<Key> keys_;
};

}  // namespace watersort
