#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace Corvane {

class DataNode;

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENUM_NAMES(Align, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 Fraction(Align align) {
  const int index = static_cast<int>(align);
  return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

inline Vec2 PointIn(const Rect& rect, Vec2 fraction) { return rect.min + rect.Size() * fraction; }

/// Without area when they do not meet.
inline Rect Overlap(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.min, b.min);
  return {min, glm::max(min, glm::min(a.max, b.max))};
}

inline bool HasArea(const Rect& rect) { return rect.max.x > rect.min.x && rect.max.y > rect.min.y; }

/// Space kept free inside the edges of a rectangle. In data it is one number, [horizontal, vertical] or
/// [left, top, right, bottom].
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
  Rect Inside(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }

  void ReadData(const DataNode& node);
};

/// A component that knows how much room it needs, for a `RectTransform` that fits its content.
class ILayoutContent {
 public:
  virtual ~ILayoutContent() = default;

  virtual float PreferredWidth() const = 0;
  virtual float PreferredHeight(float width) const = 0;
};

}  // namespace Corvane
