#pragma once

#include "engine/ui/rect_transform.h"

namespace Corvane {

/// Arranges the active children of its object that have a `RectTransform`, in their order. Their anchors do
/// not count, and their anchored position is an offset from the place that they are given.
class LayoutGroup : public Component, public ILayoutContent {
 public:
  const Insets& Padding() const { return padding; }

  void Validate() const override;

 protected:
  friend class RectTransform;

  virtual void Arrange(const Rect& area) const = 0;

  static bool IsItem(const RectTransform& child);

  template <class Visitor>
  void ForEachItem(Visitor&& visit) const {
    for (const auto& child : Owner().Children()) {
      auto* item = child->Find<RectTransform>();
      if (item && IsItem(*item)) visit(*item);
    }
  }

  /// An item's own size, unless `stretchedTo` is above 0; never beyond its maximum.
  static float WidthOf(const RectTransform& item, float stretchedTo = 0);
  static float HeightOf(const RectTransform& item, float width, float stretchedTo = 0);
  static float GrowthOf(const RectTransform& item) { return item.grow; }
  static void Put(RectTransform& item, Vec2 topLeft, Vec2 size);

  Insets padding;
  float spacing = 0;
  Align align = Align::Center;

  FIELDS(LayoutGroup, (Component), (), (padding, spacing, align));
};

/// A row, from left to right.
class HorizontalLayout : public LayoutGroup {
 public:
  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;

 private:
  void Arrange(const Rect& area) const override;
  /// The width that each unit of `grow` gets in a row that wide.
  float GrowthUnit(float width) const;
  static float GrownWidth(const RectTransform& item, float unit);

  bool stretch = false;  ///< Makes the items as tall as the row.

  FIELDS(HorizontalLayout, (LayoutGroup), (), (stretch));
};

/// A column, from top to bottom.
class VerticalLayout : public LayoutGroup {
 public:
  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;

 private:
  void Arrange(const Rect& area) const override;
  Vec2 ItemSize(const RectTransform& item, float innerWidth) const;

  bool stretch = true;  ///< Makes the items as wide as the column.

  FIELDS(VerticalLayout, (LayoutGroup), (), (stretch));
};

/// Equal cells, row by row.
class GridLayout : public LayoutGroup {
 public:
  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  void Validate() const override;

 private:
  void Arrange(const Rect& area) const override;
  int ItemCount() const;
  int ColumnsIn(float innerWidth) const;
  float Span(int cells, int axis) const;

  Vec2 cellSize{100};
  int columns = 0;  ///< 0 is as many as fit.

  FIELDS(GridLayout, (LayoutGroup), (cellSize), (columns));
};

}  // namespace Corvane
