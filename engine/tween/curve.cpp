/*
 * Evaluate finds the two keys around a time and joins them with a cubic whose slope at either key
 * comes from SlopeAt. ReadData refuses equal times as well as falling ones, because both divide by
 * the time between neighbours.
 */
#include "engine/tween/curve.h"

#include <algorithm>

#include "engine/assets/data_codec.h"

namespace Corvane {
namespace {

float Slope(Vec2 from, Vec2 to) { return (to.y - from.y) / (to.x - from.x); }

}  // namespace

float Curve::Evaluate(float time) const {
  const size_t next = std::ranges::upper_bound(keys, time, {}, [](Vec2 key) { return key.x; }) - keys.begin();
  if (next == 0) return keys.front().y;
  if (next == keys.size()) return keys.back().y;

  const Vec2 from = keys[next - 1];
  const Vec2 step = keys[next] - from;
  const float t = (time - from.x) / step.x;
  const float bend = t * (1 - t) * ((1 - t) * SlopeAt(next - 1) - t * SlopeAt(next));
  return from.y + step.y * t * t * (3 - 2 * t) + step.x * bend;
}

void Curve::ReadData(const DataNode& node) {
  if (node.IsNumber()) {
    *this = Constant(node.AsFloat());
    return;
  }
  ReadInto(node, keys);
  if (keys.empty()) node.Fail("needs at least one key");
  if (std::ranges::adjacent_find(keys, [](Vec2 a, Vec2 b) { return a.x >= b.x; }) != keys.end()) {
    node.Fail("the times of its keys must rise");
  }
}

float Curve::SlopeAt(size_t key) const {
  // Needs a second key: Evaluate returns the value of a lone key before it asks for a slope.
  if (key == 0) return Slope(keys[0], keys[1]);
  const float before = Slope(keys[key - 1], keys[key]);
  if (key + 1 == keys.size()) return before;
  // Slopes of 1 and 3 give 1.5; at a peak the signs differ, which gives 0 and a level top.
  const float after = Slope(keys[key], keys[key + 1]);
  // The harmonic mean is never steep enough to overshoot the gentler side.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace Corvane
