#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "engine/ui/placement.h"

namespace Corvane {

/// The rectangle of an interface object, in canvas units with y up. The object's origin is its pivot.
///
/// It hangs from two anchors, given as fractions of its parent's rectangle, or from the place that its
/// parent's `LayoutGroup` gives it. Moving the object itself is the same as changing the anchored position.
/// What is read here is always up to date; the object's own position follows a change by the frame's layout
/// phase. An object without one has the rectangle of its parent.
class RectTransform : public Component {
 public:
  enum class Fit { None, Width, Height, Both };
  NESTED_ENUM_NAMES(Fit, None, Width, Height, Both);

  /// The rectangle of any object under a canvas, in its own space.
  static Rect LocalRectOf(const Object& object);
  /// The screen pixels that it spans.
  static Rect ScreenRectOf(const Object& object);

  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchorMax(Vec2 value);

  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 value);

  Vec2 Size() const { return LocalRect().Size(); }
  Rect LocalRect() const;
  Rect ScreenRect() const { return ScreenRectOf(Owner()); }
  /// The box around its corners in the space of `other`.
  Rect RectIn(const Object& other) const;

  /// Brings the position of its object, and of those around it, up to date at once.
  void RebuildLayout() const;
  /// For its content, when the room that it needs has changed.
  void OnContentChanged();

  void ReadData(const DataNode& node);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnHierarchyChanged() override;

 private:
  friend class Canvas;
  friend class Canvases;
  friend class LayoutGroup;

  RectTransform* ParentRect() const;
  bool IsArrangedByParent() const;
  /// Marks it, and the groups whose arrangement depends on it, for the next layout.
  void Invalidate();

  /// Its size when `span` is the room between its anchors.
  float WidthFor(float span) const;
  float HeightFor(float span, float width) const;

  void Reflow();
  void PlaceByAnchors(const Rect& parentRect);
  void Place(Vec2 newAnchorPoint, Vec2 newSize);
  void PlaceChildren(const Object& parent, bool areArranged);
  Rect PlacedRect() const { return {-pivot * placedSize, (1.0f - pivot) * placedSize}; }

  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 position{0};
  Vec2 size{0};   ///< Beyond the span of the anchors: where they coincide, simply its size.
  Insets margin;  ///< Taken off the parent's rectangle before the anchors apply.
  std::optional<float> maxWidth;
  std::optional<float> maxHeight;
  Fit fit = Fit::None;  ///< Takes the size of its text or layout group, but no less than it would have.
  float grow = 0;       ///< Its share of the room left over in a row or a column.
  bool ignoreLayout = false;

  Vec2 anchorPoint{0};
  Vec2 placedSize{0};
  /// Where layout last put the object; if it is elsewhere, someone has moved it.
  Vec2 placedPosition{0};
  Ref<RectTransform> placedUnder;
  bool isStale = true;

  FIELDS(RectTransform, (Component), (),
         (anchorMin, anchorMax, pivot, position, size, margin, maxWidth, maxHeight, fit, grow, ignoreLayout));
};

}  // namespace Corvane
