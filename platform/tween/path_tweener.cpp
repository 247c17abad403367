/*
 * Moves an object along a polyline by distance travelled, so segments of different length are
 * crossed at the same speed under a linear ease. Startup fixes the points and their running
 * lengths once, and Render then maps eased progress to a place on the path through PointAt.
 * PointAt relies on Startup having filled both lists to equal size.
 */
#include "platform/tween/path_tweener.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <glm/geometric.hpp>

namespace platform {

PathTweener::PathTweener(SceneObject* object, std::vector<glm::vec3> waypoints, double duration,
                         std::optional<float> lookAhead)
    : TweenNode(duration), object_(object), points_(std::move(waypoints)), lookAhead_(lookAhead) {}

void PathTweener::Startup() {
    const glm::vec3 start = object_->position();
    // Offsets are resolved before the start is inserted, since the start must not be shifted by
    // itself.
    if (settings.relative) {
        for (glm::vec3& p : points_) {
            p += start;
        }
    }
    points_.insert(points_.begin(), start);
    distances_.assign(points_.size(), 0.0f);
    for (size_t i = 1; i < points_.size(); ++i) {
        distances_[i] = distances_[i - 1] + glm::distance(points_[i - 1], points_[i]);
    }
}

glm::vec3 PathTweener::PointAt(float fraction) const {
    const float length = distances_.back();
    if (points_.size() < 2 || length <= 0.0f) {
        return points_.back();
    }
    if (fraction >= 1.0f && fraction - 1.0f < 1e-6f) {
        return points_.back();  // the exact end
    }
    const float along = fraction * length;
    // The segment holding along; overshoots stay on the first or last segment.
    const auto upper = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, along);
    // The search skips the first and last entries, so end is always a valid segment end. With
    // distances 0, 3, 7 and fraction 0.5, along is 3.5, end is 2 and t is 0.125.
    const size_t end = static_cast<size_t>(std::distance(distances_.begin(), upper));
    const size_t begin = end - 1;
    const float span = distances_[end] - distances_[begin];
    // A repeated waypoint makes a segment of no length, which must not be divided by.
    const float t = span > 0.0f ? (along - distances_[begin]) / span : 1.0f;
    return points_[begin] + (points_[end] - points_[begin]) * t;
}

void PathTweener::Render(int loop, double position, bool) {
    const float t = EasedProgress(loop, position);
    const float cycle = static_cast<float>(IncrementCycle(loop));
    // Each incremental cycle starts where the last one ended.
    const glm::vec3 shift = (points_.back() - points_.front()) * cycle;
    const glm::vec3 here = PointAt(t) + shift;
    object_->setPosition(here);
    if (!lookAhead_ || points_.size() < 2) {
        return;
    }
    // Odd yoyo loops run from end to start, so the point to face lies at a smaller fraction.
    const bool backward = settings.loopType == LoopType::Yoyo && loop % 2 == 1;
    const float ahead = backward ? -*lookAhead_ : *lookAhead_;
    glm::vec3 toward = PointAt(std::clamp(t + ahead, 0.0f, 1.0f)) + shift;
    if (glm::distance(toward, here) < 1e-5f) {
        // At an end of the path: keep facing along the end segment.
        const size_t n = points_.size();
        const glm::vec3 along =
            backward ? points_[0] - points_[1] : points_[n - 1] - points_[n - 2];
        toward = here + along;
    }
    object_->LookAt(toward);
}

}  // namespace platform
