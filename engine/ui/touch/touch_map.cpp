/*
 * Takes a snapshot of what accepts touches, in drawing order, and answers which object lies under
 * a point. Each rectangle is cut to its clip at the time of asking.
 */
#include "engine/ui/touch/touch_map.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace Corvane {
namespace {

bool TakesTouches(const ShownObject& shown) {
  if (!shown.blocksTouches) return false;
  // A shown object may carry a button from further up; this test admits the button's own object.
  if (shown.button && &shown.button->Owner() == shown.object) return true;
  if (shown.list && &shown.list->Owner() == shown.object) return true;
  const auto* image = shown.object->Find<Image>();
  return image && image->IsRunning() && image->BlocksTouches();
}

}  // namespace

TouchMap::TouchMap() {
  Canvases::Current().VisitShown([this](const ShownObject& shown) {
    if (TakesTouches(shown)) areas.push_back({shown, RectTransform::ScreenRectOf(*shown.object)});
  });
}

const ShownObject* TouchMap::At(Vec2 position) const {
  // Backwards, so that what was drawn last is found first.
  for (auto area = areas.rbegin(); area != areas.rend(); ++area) {
    const Rect visible = Overlap(area->rect, area->shown.clip);
    if (HasArea(visible) && visible.Contains(position)) return &area->shown;
  }
  return nullptr;
}

}  // namespace Corvane
