#pragma once

#include <cmath>
#include <optional>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace platform {

// A 2D affine map: p -> origin + xAxis * p.x + yAxis * p.y.
struct UiAffine {
    glm::vec2 xAxis{1.0f, 0.0f};
    glm::vec2 yAxis{0.0f, 1.0f};
    glm::vec2 origin{0.0f, 0.0f};

    [[nodiscard]] glm::vec2 Apply(glm::vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    [[nodiscard]] glm::vec2 ApplyVector(glm::vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    // This map after inner.
    [[nodiscard]] UiAffine operator*(const UiAffine& inner) const {
        return {ApplyVector(inner.xAxis), ApplyVector(inner.yAxis), Apply(inner.origin)};
    }
    // Empty when the map is degenerate (a zero scale).
    [[nodiscard]] std::optional<glm::vec2> InverseApply(glm::vec2 p) const {
        const float det = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
        if (std::fabs(det) < 1e-12f) {
            return std::nullopt;
        }
        const glm::vec2 d = p - origin;
        return glm::vec2{(d.x * yAxis.y - yAxis.x * d.y) / det,
                         (xAxis.x * d.y - d.x * xAxis.y) / det};
    }

    [[nodiscard]] static UiAffine Translation(glm::vec2 t) { return {{1, 0}, {0, 1}, t}; }
    [[nodiscard]] static UiAffine Scale(glm::vec2 s) { return {{s.x, 0}, {0, s.y}, {0, 0}}; }
    // Counter-clockwise in a y-up frame.
    [[nodiscard]] static UiAffine Rotation(float degrees) {
        const float r = glm::radians(degrees);
        const float c = std::cos(r), s = std::sin(r);
        return {{c, s}, {-s, c}, {0, 0}};
    }
};

}  // namespace platform
