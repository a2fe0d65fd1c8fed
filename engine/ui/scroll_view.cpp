/*
 * Scrolls content along one axis by an offset that is not stored but measured from where the
 * content lies, and written back through its anchored position. While a finger holds the list,
 * Drag() moves the content and LateUpdate() turns the distance of each frame into a velocity.
 * After Release() that velocity carries on, slowed by friction, and a spring pulls back whatever
 * went beyond 0 or Range().
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"

namespace Corvane {
namespace {

constexpr float kUnitsPerNotch = 90;
constexpr float kFrictionPerSecond = 4;
constexpr float kSpringPerSecond = 16;
constexpr float kVelocityFollowPerSecond = 25;
constexpr float kRestingVelocity = 8;
constexpr float kFlungVelocity = 150;
constexpr float kRestingOvershoot = 0.25f;
/// The share of a drag that the content follows beyond its ends.
constexpr float kOverdrag = 0.35f;

}  // namespace

float ScrollView::Range() const {
  return std::max((content->Size() - RectTransform::LocalRectOf(Owner()).Size())[Axis()], 0.0f);
}

void ScrollView::ScrollToCenter(const RectTransform& target) {
  // How far the target has to move. With y up, a target 200 below the middle gives +200, which
  // adds 200 to a vertical offset.
  const Vec2 toMiddle = RectTransform::LocalRectOf(Owner()).Center() - target.RectIn(Owner()).Center();
  velocity = 0;
  SetOffset(std::clamp(Offset() + toMiddle[Axis()] * Onward(), 0.0f, Range()));
}

bool ScrollView::IsFlung() const { return std::abs(velocity) > kFlungVelocity; }

void ScrollView::Grab() {
  isHeld = true;
  velocity = 0;
}

void ScrollView::Drag(Vec2 screenDelta) {
  const float scale = Owner().WorldScale()[Axis()];
  // A list scaled to nothing has no canvas distance to convert to.
  if (scale == 0) return;
  const float distance = screenDelta[Axis()] / scale * Onward();
  const float offset = Offset();
  const float inside = std::clamp(offset, 0.0f, Range());
  // Undoes the damping to find where the finger really pulled. With a range of 400, an offset of
  // 435 stands for 400 + 35 / 0.35 = 500; another 100 makes 600, shown at 470.
  const float pulled = inside + (offset - inside) / kOverdrag + distance;
  SetOffset(Lerp(std::clamp(pulled, 0.0f, Range()), pulled, kOverdrag));
  draggedThisFrame += distance;
}

// Leaves the velocity alone, so that the content glides on.
void ScrollView::Release() {
  isHeld = false;
  draggedThisFrame = 0;
}

void ScrollView::Wheel(float notches) {
  velocity = 0;
  SetOffset(std::clamp(Offset() - notches * kUnitsPerNotch, 0.0f, Range()));
}

void ScrollView::OnDisable() {
  Release();
  velocity = 0;
}

void ScrollView::LateUpdate() {
  const float seconds = Time::RealDelta();
  if (seconds <= 0) return;
  if (isHeld) {
    const float fingerVelocity = std::exchange(draggedThisFrame, 0) / seconds;
    // The exponential makes the smoothing independent of the frame rate. A finger that rests feeds
    // in 0, so a pause before letting go kills the fling.
    velocity = Lerp(fingerVelocity, velocity, std::exp(-kVelocityFollowPerSecond * seconds));
    return;
  }

  const float offset = Offset() + velocity * std::min(seconds, Clock::kLongestFrameSeconds);
  const float inside = std::clamp(offset, 0.0f, Range());
  // Without velocity it still goes on when the offset is out of range, as after a change of size.
  if (velocity == 0 && offset == inside) return;

  const float overshoot = (offset - inside) * std::exp(-kSpringPerSecond * seconds);
  SetOffset(std::abs(overshoot) < kRestingOvershoot ? inside : inside + overshoot);
  velocity *= std::exp(-(offset == inside ? kFrictionPerSecond : 2 * kSpringPerSecond) * seconds);
  // The decay alone would never reach 0, and IsMoving() would stay true.
  if (std::abs(velocity) < kRestingVelocity) velocity = 0;
}

float ScrollView::Offset() const {
  const Vec2 start(0, 1);
  const Vec2 contentStart = PointIn(content->LocalRect(), start);
  const Vec2 viewStart = PointIn(RectTransform::LocalRectOf(Owner()), start);
  // LocalRect() above has already brought the layout, and with it this position, up to date.
  return (Vec2(content->Owner().LocalPosition()) + contentStart - viewStart)[Axis()] * Onward();
}

// Does not clamp; callers that must stay within the ends do so themselves.
void ScrollView::SetOffset(float offset) {
  Vec2 position = content->AnchoredPosition();
  position[Axis()] += (offset - Offset()) * Onward();
  content->SetAnchoredPosition(position);
}

}  // namespace Corvane
