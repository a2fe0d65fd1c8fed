#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/curve.h"

namespace Corvane::Tarnwick {

/// A cubic Bezier path through objects: an anchor, then for each segment two control points and the next
/// anchor.
class SamplePath : public Component {
 public:
  const std::vector<Ref<Object>>& Points() const { return path; }
  /// As `Tweens::Path` takes them, for an object that stands at the first anchor.
  std::vector<Vec3> GetWaypoints() const;
  /// The same from the last anchor back to the first.
  std::vector<Vec3> GetWaypointsReverse() const;
  /// An estimate: for each segment, the mean of its chord and its control polygon.
  float GetLength() const;
  /// `t` runs from 0 to 1, and every segment has an equal share of it.
  Vec3 Interpolate(float t) const;

  bool HasSpeedCurve() const { return speedCurve.has_value(); }
  /// An ease for the whole way; linear when there is none.
  Curve SpeedCurve() const { return speedCurve.value_or(Curve()); }

  void Validate() const override;

 private:
  struct Segment {
    Vec3 start, startControl, endControl, end;
  };

  int SegmentCount() const { return (static_cast<int>(path.size()) - 1) / 3; }
  Segment GetSegment(int index) const;

  std::vector<Ref<Object>> path;
  std::optional<Curve> speedCurve;

  FIELDS(SamplePath, (Component), (path), (speedCurve));
};

}  // namespace Corvane::Tarnwick
