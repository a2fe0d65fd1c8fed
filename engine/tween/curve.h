#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Corvane {

class DataNode;

/// A smooth line through keys of (time, value). It never overshoots a key, is straight when there are only
/// two, and is level beyond the ends. In data: `[[0, 0], [0.3, 0.7], [1, 1]]`, or one number for a constant.
class Curve {
 public:
  /// Straight from (0, 0) to (1, 1).
  Curve() = default;
  /// At least one key, with rising times.
  explicit Curve(std::vector<Vec2> keys) : keys(std::move(keys)) {}
  static Curve Constant(float value) { return Curve({Vec2(0, value)}); }

  float Evaluate(float time) const;
  /// The time of the last key.
  float EndTime() const { return keys.back().x; }

  void ReadData(const DataNode& node);

 private:
  float SlopeAt(size_t key) const;

  std::vector<Vec2> keys{{0, 0}, {1, 1}};
};

}  // namespace Corvane
