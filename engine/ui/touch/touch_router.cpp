/*
 * Follows one finger from Down to its end as a press on a button, a list or both. Once it slips
 * far enough, the press gives up the button and becomes a drag. Hits are looked up in a new
 * TouchMap each time, since the interface may have changed in between.
 */
#include "engine/ui/touch/touch_router.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/touch/touch_map.h"

namespace Corvane {
namespace {

/// How far a finger may slip, in canvas units, before it drags a list.
constexpr float kSlop = 10;

Button* PressableButton(const ShownObject* hit) {
  return hit && hit->interactable && hit->button && hit->button->IsInteractable() ? hit->button : nullptr;
}

/// Of `list` and those around it, the nearest that scrolls that way; failing that, `list` itself.
ScrollView& ListAlong(ScrollView& list, bool horizontal) {
  // Starts at the list's own object, so a list that already scrolls that way is chosen before
  // those around it.
  for (const Object* object = &list.Owner(); object; object = object->Parent()) {
    auto* candidate = object->Find<ScrollView>();
    if (candidate && candidate->IsHorizontal() == horizontal) return *candidate;
  }
  return list;
}

}  // namespace

bool TouchRouter::Covers(Vec2 position) { return TouchMap().At(position) != nullptr; }

void TouchRouter::OnTouch(const Touch& touch) {
  if (!press) {
    if (touch.phase == TouchPhase::Down) Begin(touch);
  } else if (touch.finger == press->finger) {
    // Any phase other than Move ends the press; End() clicks on Up alone.
    touch.phase == TouchPhase::Move ? Move(touch.position) : End(touch);
  }
}

void TouchRouter::OnWheel(const WheelTurn& turn) {
  const TouchMap map;
  const ShownObject* hit = map.At(turn.position);
  if (hit && hit->interactable && hit->list) ListAlong(*hit->list, false).Wheel(turn.notches);
}

void TouchRouter::Begin(const Touch& touch) {
  const TouchMap map;
  const ShownObject* hit = map.At(touch.position);
  if (!hit || !hit->interactable) return;

  // A touch that catches a list must not buy whatever was passing under the finger.
  Button* button = hit->list && hit->list->IsFlung() ? nullptr : PressableButton(hit);
  // The list's speed was tested above because Grab() sets it to 0. The slop becomes pixels here:
  // 10 units at a scale of 2 are 20.
  press = {touch.finger, touch.position, kSlop * hit->canvas->ScaleFactor(), button, hit->list};
  if (press->button) press->button->SetPressed(true);
  if (press->list) press->list->Grab();
}

void TouchRouter::Move(Vec2 position) {
  const Vec2 delta = position - press->position;
  if (press->list && !press->isDragging && glm::length(delta) > press->slopPixels) StartDrag(delta);
  if (press->list && press->isDragging) {
    // The first drag covers the whole way from where the finger came down, slop included; after
    // that, the distance from the last position.
    press->list->Drag(delta);
    press->position = position;
  }
  // Sliding off the button lets it up, and sliding back presses it again.
  if (press->button) press->button->SetPressed(IsOverPressedButton(position));
}

void TouchRouter::StartDrag(Vec2 direction) {
  if (press->button) std::exchange(press->button, nullptr)->SetPressed(false);
  press->isDragging = true;
  // Let go before `press->list` may change to another list, or this one would stay held.
  press->list->Release();
  press->list = ListAlong(*press->list, std::abs(direction.x) > std::abs(direction.y));
  press->list->Grab();
}

void TouchRouter::End(const Touch& touch) {
  // Must come before `press` is emptied, as the test reads the pressed button from it.
  const bool clicks = touch.phase == TouchPhase::Up && IsOverPressedButton(touch.position);
  const Press ended = *std::exchange(press, std::nullopt);
  if (ended.list) ended.list->Release();
  if (ended.button) ended.button->SetPressed(false);
  // Comes last, so that whatever the click sets off finds the press over and the list released.
  if (clicks) ended.button->Click();
}

bool TouchRouter::IsOverPressedButton(Vec2 position) const {
  return press->button && PressableButton(TouchMap().At(position)) == press->button.Get();
}

}  // namespace Corvane
