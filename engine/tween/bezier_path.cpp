/*
 * Samples the curve at even steps of each segment's parameter and sums the chords between the
 * samples. At looks a distance up in that table and interpolates back to a parameter for PointAt.
 */
#include "engine/tween/bezier_path.h"

#include <algorithm>

namespace Corvane {
namespace {

constexpr size_t kSamplesPerSegment = 32;

}  // namespace

BezierPath::BezierPath(Vec3 start, std::span<const Vec3> waypoints) : points{start}, distances{0} {
  // One or two waypoints left over are ignored.
  for (size_t i = 0; i + 2 < waypoints.size(); i += 3) {
    points.insert(points.end(), {waypoints[i + 1], waypoints[i + 2], waypoints[i]});
  }
  Vec3 previous = start;
  for (size_t sample = 1; sample <= points.size() / 3 * kSamplesPerSegment; ++sample) {
    const Vec3 point = PointAt(static_cast<float>(sample) / kSamplesPerSegment);
    distances.push_back(distances.back() + glm::distance(previous, point));
    previous = point;
  }
}

Vec3 BezierPath::At(float share) const {
  const float distance = Clamp01(share) * Length();
  const auto next = std::ranges::upper_bound(distances, distance);
  if (next == distances.end()) return points.back();
  // The sample found lies strictly beyond the distance, so the divisor is above zero even where
  // samples coincide.
  const float between = (distance - next[-1]) / (next[0] - next[-1]);
  return PointAt((static_cast<float>(next - distances.begin() - 1) + between) / kSamplesPerSegment);
}

Vec3 BezierPath::PointAt(float place) const {
  const size_t first = static_cast<size_t>(place) * 3;
  // Place 1 of a single segment gives 3, the last of its 4 points, and so the end itself.
  if (first + 1 >= points.size()) return points.back();
  const float t = glm::fract(place);
  const float u = 1 - t;
  return u * u * u * points[first] + 3 * u * t * (u * points[first + 1] + t * points[first + 2]) +
         t * t * t * points[first + 3];
}

}  // namespace Corvane
