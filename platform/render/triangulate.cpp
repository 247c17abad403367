/*
 * Covers a polygon with triangles by cutting off one corner at a time, and offers area and
 * convexity tests. Triangulate holds the remaining corners as a ring of indices, ordered so that
 * its signed area is positive, which is what the Cross tests for ears rely on.
 */
#include "platform/render/triangulate.h"

#include <algorithm>

namespace platform {
namespace {

float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) noexcept {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool InsideTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) noexcept {
    // Expects a, b, c in positive winding. Points on an edge count as inside, so a ring point
    // touching the candidate ear blocks it.
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

float SignedArea2(std::span<const glm::vec2> points) noexcept {
    float area = 0.0f;
    for (size_t i = 0, n = points.size(); i < n; ++i) {
        const glm::vec2 a = points[i];
        // The modulo closes the outline from the last point to the first. A unit square sums to 2
        // or -2, depending on winding.
        const glm::vec2 b = points[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

bool IsConvex(std::span<const glm::vec2> points) noexcept {
    const size_t n = points.size();
    if (n < 4) {
        return true;
    }
    bool positive = false;
    bool negative = false;
    for (size_t i = 0; i < n; ++i) {
        const float c = Cross(points[i], points[(i + 1) % n], points[(i + 2) % n]);
        // Turns within 1e-6 of straight count for neither side, so points along an edge do not
        // spoil convexity.
        positive = positive || c > 1e-6f;
        negative = negative || c < -1e-6f;
    }
    return !(positive && negative);
}

void Triangulate(std::span<const glm::vec2> points, std::vector<int>& triangles) {
    const int n = static_cast<int>(points.size());
    if (n < 3) {
        return;
    }
    std::vector<int> ring(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        ring[static_cast<size_t>(i)] = i;
    }
    if (SignedArea2(points) < 0.0f) {
        std::reverse(ring.begin(), ring.end());  // ears are then the left turns
    }
    auto at = [&](int index) { return points[static_cast<size_t>(index)]; };
    size_t i = 0;
    size_t sinceLastEar = 0;
    while (ring.size() > 3) {
        const size_t m = ring.size();
        const int ia = ring[(i + m - 1) % m];
        const int ib = ring[i % m];
        const int ic = ring[(i + 1) % m];
        bool ear = Cross(at(ia), at(ib), at(ic)) > 0.0f;
        for (size_t k = 0; ear && k < m; ++k) {
            const int ip = ring[k];
            // Corners are excluded by index, not position; a repeated point at another index is
            // still tested.
            if (ip != ia && ip != ib && ip != ic &&
                InsideTriangle(at(ip), at(ia), at(ib), at(ic))) {
                ear = false;
            }
        }
        // A whole round without an ear means the input is degenerate; clip anyway to finish.
        if (ear || sinceLastEar > m) {
            triangles.insert(triangles.end(), {ia, ib, ic});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % m));
            sinceLastEar = 0;
            // The next corner has slid into position i; the modulo matters when the last one was
            // removed.
            i = i % ring.size();
        } else {
            ++sinceLastEar;
            i = (i + 1) % m;
        }
    }
    // With n points this brings the total to n - 2 triangles.
    triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
}

}  // namespace platform
