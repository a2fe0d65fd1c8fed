/*
 * Keeps the running canvases in drawing order, lays out the rectangles queued as stale, and walks
 * the trees for whoever draws or touches them. Layout runs in two phases of the frame and again
 * before each walk, so a visitor sees up-to-date rectangles.
 */
#include "engine/ui/canvases.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"

namespace Corvane {
namespace {

template <class T>
T* FindRunning(const Object& object) {
  T* component = object.Find<T>();
  return component && component->IsRunning() ? component : nullptr;
}

// `shown` is taken by value: each child starts from its parent's state, and nothing leaks to its
// siblings. Parents are visited before children, so children are drawn over them.
void VisitTree(Object& object, ShownObject shown, const std::function<void(const ShownObject&)>& visit) {
  if (!object.IsActive()) return;
  shown.object = &object;
  if (const auto* group = FindRunning<CanvasGroup>(object)) {
    shown.alpha *= group->Alpha();
    shown.interactable &= group->IsInteractable();
    shown.blocksTouches &= group->BlocksTouches();
  }
  // Alpha is a product down the tree, so nothing below could show again.
  if (shown.alpha <= 0) return;
  if (auto* button = FindRunning<Button>(object)) shown.button = button;
  auto* mask = FindRunning<Mask>(object);
  if (auto* list = dynamic_cast<ScrollView*>(mask)) shown.list = list;
  visit(shown);

  // Only after the visit, since a mask clips its children but not itself.
  if (mask) shown.clip = Overlap(shown.clip, RectTransform::ScreenRectOf(object));
  for (const auto& child : object.Children()) VisitTree(*child, shown, visit);
}

}  // namespace

Canvases::Canvases(Engine& engine) : engine(engine), laidOutScreenSize(engine.screenSize) {
  steps += engine.During(Phase::Layout, [this] { LayOut(); });
  // Once more, to close the gaps that destroyed objects have left.
  steps += engine.During(Phase::EndOfFrame, [this] { LayOut(); });
}

void Canvases::Add(Canvas& canvas) {
  const Object* parent = canvas.Owner().Parent();
  if (parent && parent->FindInParents<Canvas>()) {
    throw std::logic_error(fmt::format("The canvas {} stands under another", canvas.Owner().Path()));
  }
  // The upper bound puts a canvas behind its equals: a new 0 among 0, 0, 1 becomes the third.
  canvases.insert(std::ranges::upper_bound(canvases, canvas.SortOrder(), {}, &Canvas::SortOrder), &canvas);
}

void Canvases::Remove(Canvas& canvas) { std::erase(canvases, &canvas); }

void Canvases::QueueLayout(RectTransform& rect) { staleRects.push_back(rect); }

void Canvases::LayOut() {
  // Comes before the loop below, so whatever this makes stale is laid out in the same pass.
  if (std::exchange(laidOutScreenSize, engine.screenSize) != engine.screenSize) {
    for (const Canvas* canvas : canvases) canvas->Owner().Get<RectTransform>().Invalidate();
  }
  for (const Ref<RectTransform>& rect : staleRects) {
    // An entry may outlive its object or be queued twice; those gone or no longer stale are
    // skipped.
    if (rect && rect->isStale) rect->Reflow();
  }
  staleRects.clear();
}

void Canvases::VisitShown(const std::function<void(const ShownObject&)>& visit) {
  LayOut();
  for (const Canvas* canvas : canvases) {
    VisitTree(canvas->Owner(), {.canvas = canvas, .clip = {{0, 0}, engine.screenSize}}, visit);
  }
}

}  // namespace Corvane
