/*
 * Places interface rectangles lazily: a change of anchors, content or parent marks them stale, and
 * they are worked out when the canvases lay out their queue or when a rectangle is read.
 * Invalidate() climbs from an arranged item to the rectangle that its groups hang from, and queues
 * that one. Reflow() climbs until the parent is up to date, then PlaceByAnchors() and Place() work
 * down through the children. Code on the way down reads PlacedRect(), the last result, because
 * LocalRect() would start a layout inside the layout.
 */
#include "engine/ui/rect_transform.h"

#include "engine/assets/data_codec.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvases.h"
#include "engine/ui/layout_group.h"

namespace Corvane {
namespace {

// The order matters: ReadAnchors() uses the value as an index into kStretches.
enum class Stretch {
  Stretch,
  TopStretch,
  MiddleStretch,
  BottomStretch,
  LeftStretch,
  CenterStretch,
  RightStretch
};
ENUM_NAMES(Stretch, Stretch, TopStretch, MiddleStretch, BottomStretch, LeftStretch, CenterStretch,
           RightStretch);

Rect ReadAnchors(const DataNode& preset) {
  constexpr Rect kStretches[] = {{{0, 0}, {1, 1}}, {{0, 1}, {1, 1}}, {{0, 0.5f}, {1, 0.5f}},
                                 {{0, 0}, {1, 0}}, {{0, 0}, {0, 1}}, {{0.5f, 0}, {0.5f, 1}},
                                 {{1, 0}, {1, 1}}};
  // "TopStretch" gives (0, 1) to (1, 1), the whole top edge. A name without the suffix is an
  // Align, whose two anchors coincide: "TopRight" gives (1, 1) twice.
  if (preset.AsText().ends_with("Stretch")) return kStretches[static_cast<int>(Read<Stretch>(preset))];
  const Vec2 point = Fraction(Read<Align>(preset));
  return {point, point};
}

/// The box around the corners of `rect` once `transform` has moved them.
template <class Transform>
Rect BoxAround(const Rect& rect, Transform transform) {
  const Vec2 first = transform(Vec3(rect.min, 0));
  Rect box{first, first};
  // Under a rotation any corner can become the outermost, so two opposite ones would not do.
  for (const Vec2& corner : {Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)}) {
    const Vec2 moved = transform(Vec3(corner, 0));
    box = {glm::min(box.min, moved), glm::max(box.max, moved)};
  }
  return box;
}

}  // namespace

void RectTransform::ReadData(const DataNode& node) {
  std::vector<std::string_view> names{"anchor"};
  ForEachField(*this, [&](const char* name, auto&, bool) { names.push_back(name); });
  node.AllowOnly(names);

  // The preset comes before the fields, so an anchorMin, anchorMax or pivot given beside it wins.
  // "TopStretch" alone puts the pivot at (0.5, 1).
  if (const DataNode preset = node.Member("anchor"); preset.IsGiven()) {
    const Rect anchors = ReadAnchors(preset);
    anchorMin = anchors.min;
    anchorMax = anchors.max;
    pivot = anchors.Center();
  }
  ForEachField(*this, [&](const char* name, auto& field, bool) { ReadIfGiven(node.Member(name), field); });
}

Rect RectTransform::LocalRectOf(const Object& object) {
  const auto* nearest = object.FindInParents<RectTransform>();
  return nearest ? nearest->LocalRect() : Rect{};
}

Rect RectTransform::ScreenRectOf(const Object& object) {
  return BoxAround(LocalRectOf(object), [&](Vec3 corner) { return object.TransformPoint(corner); });
}

Rect RectTransform::LocalRect() const {
  RebuildLayout();
  return PlacedRect();
}

Rect RectTransform::RectIn(const Object& other) const {
  // Going up by local transforms stays exact while an ancestor of both is scaled to nothing.
  return BoxAround(LocalRect(), [&](Vec3 corner) {
    if (!Owner().IsAtOrUnder(other)) return other.InverseTransformPoint(Owner().TransformPoint(corner));
    // Scale, then rotation, then position takes a point from a child's space to its parent's. When
    // `other` is the owner itself, no step runs and the corner stays as it is.
    for (const Object* step = &Owner(); step != &other; step = step->Parent()) {
      corner = step->LocalPosition() + step->LocalRotation() * (step->LocalScale() * corner);
    }
    return corner;
  });
}

void RectTransform::SetAnchorMax(Vec2 value) {
  if (std::exchange(anchorMax, value) != value) Invalidate();
}

// While the object is where layout put it, the stored value comes back without rounding. If it was
// moved, the offset is measured: with the anchor point at 100 and the object now at 150, it is 50.
Vec2 RectTransform::AnchoredPosition() const {
  RebuildLayout();
  const Vec2 local = Owner().LocalPosition();
  return local == placedPosition ? position : local - anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
  // The anchor point must be current before the new position is added to it.
  RebuildLayout();
  position = value;
  // Kept equal to the object's position, or Place() would take this for a move from outside.
  placedPosition = anchorPoint + position;
  Owner().SetLocalPosition({placedPosition, Owner().LocalPosition().z});
}

void RectTransform::RebuildLayout() const {
  Canvases::Current().LayOut();
  // The cast lets const readers bring the cached layout up to date.
  if (isStale) const_cast<RectTransform*>(this)->Reflow();
}

void RectTransform::OnContentChanged() {
  if (fit != Fit::None) Invalidate();
}

void RectTransform::OnEnable() {
  // A new tree is placed at once, so that whatever wakes in it finds its object where it belongs.
  const bool isNew = isStale && !placedUnder;
  // `isNew` is taken before this sets `isStale`; otherwise a root that was already placed, whose
  // `placedUnder` is null, would count as new.
  Invalidate();
  if (isNew) RebuildLayout();
}

void RectTransform::OnDisable() {
  // Its siblings may have to close the gap. With anchors of its own, it leaves nothing to
  // rearrange.
  if (IsArrangedByParent()) Invalidate();
}

void RectTransform::OnHierarchyChanged() {
  // This is still the parent from the last layout, so the group that the object left is arranged
  // again too.
  if (placedUnder) placedUnder->Invalidate();
  Invalidate();
}

RectTransform* RectTransform::ParentRect() const {
  return Owner().Parent() ? Owner().Parent()->FindInParents<RectTransform>() : nullptr;
}

bool RectTransform::IsArrangedByParent() const {
  return !ignoreLayout && Owner().Parent() && Owner().Parent()->Find<LayoutGroup>();
}

void RectTransform::Invalidate() {
  isStale = true;
  // An item's size can alter its siblings and the size of a fitted group, so the mark goes up to
  // the first rectangle that no group arranges.
  if (IsArrangedByParent()) return ParentRect()->Invalidate();
  Canvases::Current().QueueLayout(*this);
}

// The content can raise the width and `maxWidth` has the last word: a span of 300 with a size of
// -20 gives 280, content that prefers 350 raises it to 350, and a maximum of 320 cuts it to 320.
float RectTransform::WidthFor(float span) const {
  float width = std::max(span + size.x, 0.0f);
  const auto* content = fit == Fit::Width || fit == Fit::Both ? Owner().Find<ILayoutContent>() : nullptr;
  if (content) width = std::max(width, content->PreferredWidth());
  return std::min(width, maxWidth.value_or(width));
}

// Needs the final width, since the height of wrapped text depends on it.
float RectTransform::HeightFor(float span, float width) const {
  float height = std::max(span + size.y, 0.0f);
  const auto* content = fit == Fit::Height || fit == Fit::Both ? Owner().Find<ILayoutContent>() : nullptr;
  if (content) height = std::max(height, content->PreferredHeight(width));
  return std::min(height, maxHeight.value_or(height));
}

void RectTransform::Reflow() {
  RectTransform* parent = ParentRect();
  if (parent && (parent->isStale || IsArrangedByParent())) {
    // Without this mark, Place() would stop at a parent of unchanged size and never come down to
    // this rectangle.
    parent->isStale = true;
    return parent->Reflow();
  }
  if (parent) return PlaceByAnchors(parent->PlacedRect());

  const auto* canvas = Owner().Find<Canvas>();
  if (!canvas) return PlaceByAnchors({});
  const Vec2 screen = Engine::Current().screenSize;
  // The root is placed in pixels and measured in canvas units: a screen of 1920 by 1080 at a scale
  // of 2 gives a size of 960 by 540.
  Owner().SetLocalScale(Vec3(canvas->ScaleFactor()));
  Place(screen * pivot, screen / canvas->ScaleFactor());
}

// The margin comes off first, then the anchors cut their span from what is left: a parent 400 wide
// with 10 free on both sides gives full-width anchors a span of 380.
void RectTransform::PlaceByAnchors(const Rect& parentRect) {
  const Rect room = margin.Inside(parentRect);
  const Rect span{PointIn(room, anchorMin), PointIn(room, anchorMax)};
  const float width = WidthFor(span.Size().x);
  Place(PointIn(span, pivot), {width, HeightFor(span.Size().y, width)});
}

void RectTransform::Place(Vec2 newAnchorPoint, Vec2 newSize) {
  RectTransform* parent = ParentRect();
  const Vec3 local = Owner().LocalPosition();
  // The object was moved since the last layout. Say it went from 100 to 130 while the anchor point
  // goes from 100 to 200: under the same parent it keeps its offset of 30 and lands at 230, under
  // a new one it stays at 130.
  if (Vec2(local) != placedPosition) {
    const bool hadTheseAnchors = parent && placedUnder.Get() == parent;
    position = Vec2(local) - (hadTheseAnchors ? anchorPoint : newAnchorPoint);
  }
  placedUnder = parent;
  anchorPoint = newAnchorPoint;
  placedPosition = anchorPoint + position;
  Owner().SetLocalPosition({placedPosition, local.z});

  // Children are placed in this rectangle's own space, so a move without a new size does not
  // concern them.
  if (!isStale && placedSize == newSize) return;
  isStale = false;
  // Has to be set before the children are placed, as PlacedRect() is computed from it.
  placedSize = newSize;
  const auto* group = Owner().Find<LayoutGroup>();
  if (group) group->Arrange(group->Padding().Inside(PlacedRect()));
  PlaceChildren(Owner(), group != nullptr);
}

void RectTransform::PlaceChildren(const Object& parent, bool areArranged) {
  for (const auto& child : parent.Children()) {
    auto* rect = child->Find<RectTransform>();
    if (!rect) {
      // Objects without a rectangle are passed through, and what lies below them hangs from this
      // one. A group arranges direct children, hence false.
      PlaceChildren(*child, false);
    } else if (!areArranged || !LayoutGroup::IsItem(*rect)) {
      rect->PlaceByAnchors(PlacedRect());
    }
  }
}

}  // namespace Corvane
