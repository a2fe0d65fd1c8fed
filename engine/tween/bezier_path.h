#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Corvane {

/// Cubic Bezier segments, measured so that they can be followed at an even pace.
class BezierPath {
 public:
  /// Three waypoints to a segment: its end, then its two control points.
  BezierPath(Vec3 start, std::span<const Vec3> waypoints);

  float Length() const { return distances.back(); }
  /// The point at that share of the length, held to the two ends.
  Vec3 At(float share) const;

 private:
  /// The whole part of `place` is the segment.
  Vec3 PointAt(float place) const;

  std::vector<Vec3> points;      ///< In the order they lie along the path.
  std::vector<float> distances;  ///< From the start to each sample.
};

}  // namespace Corvane
