/*
 * Reads a chain of scene objects as cubic Bezier segments in which neighbours share an anchor. The
 * sums go through `GetSegment`, which asks the objects for their positions on each call, so a
 * moved point counts from the next call on.
 */
#include "game/foundation/tools/sample_path.h"

#include <algorithm>

namespace Corvane::Tarnwick {

std::vector<Vec3> SamplePath::GetWaypoints() const {
  std::vector<Vec3> waypoints;
  for (int i = 0; i < SegmentCount(); ++i) {
    const Segment segment = GetSegment(i);
    // The start is left out, being where the object already stands or the end of the segment
    // before. Points 0 to 3 give 3, 1, 2.
    waypoints.insert(waypoints.end(), {segment.end, segment.startControl, segment.endControl});
  }
  return waypoints;
}

std::vector<Vec3> SamplePath::GetWaypointsReverse() const {
  std::vector<Vec3> waypoints;
  for (int i = SegmentCount() - 1; i >= 0; --i) {
    const Segment segment = GetSegment(i);
    // Travelling backwards swaps the two controls as well: points 0 to 3 give 0, 2, 1.
    waypoints.insert(waypoints.end(), {segment.start, segment.endControl, segment.startControl});
  }
  return waypoints;
}

float SamplePath::GetLength() const {
  float length = 0;
  for (int i = 0; i < SegmentCount(); ++i) {
    const auto [p0, c1, c2, p1] = GetSegment(i);
    // The curve is never shorter than its chord nor longer than this polygon; 4 and 6 give 5.
    const float polygon = glm::distance(p0, c1) + glm::distance(c1, c2) + glm::distance(c2, p1);
    length += (glm::distance(p0, p1) + polygon) / 2;
  }
  return length;
}

Vec3 SamplePath::Interpolate(float t) const {
  if (SegmentCount() == 0) return path.front()->Position();
  const float along = Clamp01(t) * static_cast<float>(SegmentCount());
  // At t = 1 `along` equals the segment count, and the cap keeps the last segment with u = 1. With
  // two segments, t = 0.75 gives along 1.5, index 1 and u 0.5.
  const int index = std::min(static_cast<int>(along), SegmentCount() - 1);
  const auto [p0, c1, c2, p1] = GetSegment(index);
  const float u = along - static_cast<float>(index);
  const float v = 1 - u;
  return v * v * v * p0 + 3 * u * v * v * c1 + 3 * u * u * v * c2 + u * u * u * p1;
}

void SamplePath::Validate() const {
  // Seven points make two segments, one point makes none, and an empty path is refused.
  CheckField(path.size() % 3 == 1, "path", "must hold one point, and three more for each segment");
}

SamplePath::Segment SamplePath::GetSegment(int index) const {
  const auto point = [&](int offset) { return path[3 * index + offset]->Position(); };
  return {point(0), point(1), point(2), point(3)};
}

}  // namespace Corvane::Tarnwick
