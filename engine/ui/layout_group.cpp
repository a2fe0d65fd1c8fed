/*
 * Measures and places the items of rows, columns and grids. Preferred sizes include the padding,
 * while the area given to Arrange lies inside it, so Arrange adds the padding back where it
 * compares the two. Width is settled before height, since an item's height may depend on its
 * width. Y points up, so columns and grid rows run towards smaller y.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

namespace Corvane {

void LayoutGroup::Validate() const {
  CheckField(Owner().Find<RectTransform>(), "", "needs a RectTransform on its object");
}

bool LayoutGroup::IsItem(const RectTransform& child) {
  return !child.ignoreLayout && child.Owner().IsActiveSelf() && !child.Owner().IsDoomed();
}

float LayoutGroup::WidthOf(const RectTransform& item, float stretchedTo) {
  return stretchedTo > 0 ? std::min(stretchedTo, item.maxWidth.value_or(stretchedTo)) : item.WidthFor(0);
}

float LayoutGroup::HeightOf(const RectTransform& item, float width, float stretchedTo) {
  return stretchedTo > 0 ? std::min(stretchedTo, item.maxHeight.value_or(stretchedTo))
                         : item.HeightFor(0, width);
}

void LayoutGroup::Put(RectTransform& item, Vec2 topLeft, Vec2 size) {
  // Place takes the pivot's position: for a pivot in the middle of a 100x40 item, that is 50 right
  // of and 20 below the top left.
  item.Place(topLeft + size * (item.pivot - Vec2(0, 1)), size);
}

float HorizontalLayout::PreferredWidth() const {
  // Starting one spacing short leaves gaps only between items: three of 50 with spacing 10 make
  // 170. An empty row would be negative, hence the maximum below.
  float width = -spacing;
  ForEachItem([&](const RectTransform& item) { width += WidthOf(item) + spacing; });
  return std::max(width, 0.0f) + padding.Total().x;
}

float HorizontalLayout::PreferredHeight(float width) const {
  const float unit = GrowthUnit(width);
  float height = 0;
  ForEachItem(
      [&](const RectTransform& item) { height = std::max(height, HeightOf(item, GrownWidth(item, unit))); });
  return height + padding.Total().y;
}

float HorizontalLayout::GrowthUnit(float width) const {
  float growth = 0;
  ForEachItem([&](const RectTransform& item) { growth += GrowthOf(item); });
  // Negative when the row is too narrow, so growing items shrink. Two items of 100 with grow 1 and
  // spacing 10 prefer 210: a width of 310 gives 50 each, and 190 takes 10 from each.
  return growth > 0 ? (width - PreferredWidth()) / growth : 0;
}

float HorizontalLayout::GrownWidth(const RectTransform& item, float unit) {
  return WidthOf(item, WidthOf(item) + GrowthOf(item) * unit);
}

void HorizontalLayout::Arrange(const Rect& area) const {
  const float unit = GrowthUnit(area.Size().x + padding.Total().x);
  // Measured again after growing, because a maximum width can leave space over, which the
  // alignment then shares out.
  float used = -spacing;
  ForEachItem([&](const RectTransform& item) { used += GrownWidth(item, unit) + spacing; });

  float x = area.min.x + (area.Size().x - used) * Fraction(align).x;
  ForEachItem([&](RectTransform& item) {
    const float width = GrownWidth(item, unit);
    const float height = HeightOf(item, width, stretch ? area.Size().y : 0);
    // Finds the top edge: a height of 40 in an area from 0 to 100 gives 70 at a fraction of 0.5.
    Put(item, {x, Lerp(area.min.y + height, area.max.y, Fraction(align).y)}, {width, height});
    x += width + spacing;
  });
}

float VerticalLayout::PreferredWidth() const {
  float width = 0;
  ForEachItem([&](const RectTransform& item) { width = std::max(width, WidthOf(item)); });
  return width + padding.Total().x;
}

float VerticalLayout::PreferredHeight(float width) const {
  float height = -spacing;
  ForEachItem(
      [&](const RectTransform& item) { height += ItemSize(item, width - padding.Total().x).y + spacing; });
  return std::max(height, 0.0f) + padding.Total().y;
}

Vec2 VerticalLayout::ItemSize(const RectTransform& item, float innerWidth) const {
  const float width = WidthOf(item, stretch ? innerWidth : 0);
  return {width, HeightOf(item, width)};
}

void VerticalLayout::Arrange(const Rect& area) const {
  const Vec2 whole = area.Size() + padding.Total();
  // Negative when the items are taller than the area.
  const float spare = whole.y - PreferredHeight(whole.x);
  float growth = 0;
  ForEachItem([&](const RectTransform& item) { growth += GrowthOf(item); });

  // Growing items take up the spare height, so the column starts at the top. Otherwise a spare 60
  // at a fraction of 0.5 starts it 30 lower.
  float y = area.max.y - (growth > 0 ? 0 : spare * (1 - Fraction(align).y));
  ForEachItem([&](RectTransform& item) {
    Vec2 size = ItemSize(item, area.Size().x);
    // A spare 60 shared by grow 1 and 2 adds 20 and 40. Shrinking stops at 0.
    if (growth > 0) size.y = std::max(size.y + spare * GrowthOf(item) / growth, 0.0f);
    Put(item, {Lerp(area.min.x, area.max.x - size.x, Fraction(align).x), y}, size);
    y -= size.y + spacing;
  });
}

void GridLayout::Validate() const {
  LayoutGroup::Validate();
  // Keeps the divisor in ColumnsIn above 0, together with the check on spacing.
  CheckField(cellSize.x > 0 && cellSize.y > 0, "cellSize", "must be above 0");
  CheckField(spacing >= 0, "spacing", "must not be negative");
}

int GridLayout::ItemCount() const {
  int count = 0;
  ForEachItem([&](const RectTransform&) { ++count; });
  return count;
}

int GridLayout::ColumnsIn(float innerWidth) const {
  constexpr float kRoundingSlack = 0.01f;
  if (columns > 0) return columns;
  // The last column needs no spacing after it: 320 holds three cells of 100 with spacing 10, as
  // 330 / 110. The slack keeps the third if rounding made the width slightly less. At least one
  // column is returned, as callers divide by it.
  return std::max(static_cast<int>((innerWidth + spacing + kRoundingSlack) / (cellSize.x + spacing)), 1);
}

float GridLayout::Span(int cells, int axis) const {
  return std::max(cells * (cellSize[axis] + spacing) - spacing, 0.0f);
}

float GridLayout::PreferredWidth() const {
  // Without a fixed number of columns, the grid asks for all its items in one row.
  return Span(columns > 0 ? columns : ItemCount(), 0) + padding.Total().x;
}

float GridLayout::PreferredHeight(float width) const {
  const int across = ColumnsIn(width - padding.Total().x);
  // Rounds up: 7 items in 3 columns need 3 rows.
  return Span((ItemCount() + across - 1) / across, 1) + padding.Total().y;
}

void GridLayout::Arrange(const Rect& area) const {
  const int count = ItemCount();
  const int across = ColumnsIn(area.Size().x);
  const float top = Lerp(area.min.y + Span((count + across - 1) / across, 1), area.max.y, Fraction(align).y);
  int index = 0;
  ForEachItem([&](RectTransform& item) {
    const int row = index / across;
    // A last row that is not full is aligned by its own width: the seventh item in 3 columns
    // stands alone.
    const float rowWidth = Span(std::min(across, count - row * across), 0);
    const float left = Lerp(area.min.x, area.max.x - rowWidth, Fraction(align).x);
    Put(item, Vec2(left, top) + Vec2(index % across, -row) * (cellSize + spacing), cellSize);
    ++index;
  });
}

}  // namespace Corvane
