/*
 * Once a frame the queued actions are replayed through the `Handle` overload for their kind, which
 * keeps the pointer, the held fingers and the pressed keys up to date and passes touches on
 * through `Send`. Wheel turns over the world only set a wanted span; once the queue is done, the
 * pinch glides towards it. Real fingers and the played pinch never overlap, as a `Down` ends the
 * pinch first.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace Corvane {
namespace {

constexpr int64_t kRestingFinger = -2;
constexpr int64_t kGlidingFinger = -3;
constexpr float kPinchStartPixels = 200;
constexpr float kZoomPerNotch = 1.12f;
constexpr float kGlidePerSecond = 20;
constexpr float kArrivalPixels = 0.25f;

}  // namespace

Input::Input(Engine& engine) : step(engine.During(Phase::Input, [this] { Deliver(); })) {}

bool Input::WasPressed(std::string_view key) const {
  return std::ranges::find(pressedKeys, key) != pressedKeys.end();
}

void Input::Deliver() {
  pressedKeys.clear();
  // Whatever a handler feeds during delivery lands in the emptied queue and waits for the next
  // frame, so the vector being looped over does not change.
  delivering.swap(queue);
  for (const Action& action : delivering) std::visit([this](const auto& each) { Handle(each); }, action);
  delivering.clear();
  if (wheelPinch) GlideWheelPinch();
}

void Input::Handle(const Touch& touch) {
  pointerPosition = touch.position;
  const auto finger = std::ranges::find(fingers, touch.finger, &Finger::id);
  if (touch.phase == TouchPhase::Down) {
    // A window system can lose a release.
    if (finger != fingers.end()) Handle(Touch{touch.finger, TouchPhase::Cancel, touch.position});
    EndWheelPinch();
    fingers.push_back({touch.finger, touch.position, IsOverUI(touch.position)});
    Send(touch, fingers.back().isOnOverlay);
  } else if (finger != fingers.end()) {
    // Copied out because the erase below invalidates `finger`.
    const bool isOnOverlay = finger->isOnOverlay;
    finger->position = touch.position;
    if (touch.phase != TouchPhase::Move) fingers.erase(finger);
    Send(touch, isOnOverlay);
  }
}

void Input::Handle(const WheelTurn& turn) {
  pointerPosition = turn.position;
  if (!fingers.empty()) return;
  if (IsOverUI(turn.position)) return overlay->OnWheel(turn);

  if (!wheelPinch) {
    wheelPinch = {turn.position, kPinchStartPixels, kPinchStartPixels};
    Send({kRestingFinger, TouchPhase::Down, turn.position}, false);
    Send({kGlidingFinger, TouchPhase::Down, turn.position + Vec2(kPinchStartPixels, 0)}, false);
  }
  // From 200 pixels one notch wants 224 and a second about 251; the limits are 20 and 2000.
  wheelPinch->wantedSpan = std::clamp(wheelPinch->wantedSpan * std::pow(kZoomPerNotch, turn.notches),
                                      kPinchStartPixels / 10, kPinchStartPixels * 10);
}

void Input::Handle(const KeyPress& press) {
  // Stored before the event is raised, so that `WasPressed` already holds for its handlers.
  pressedKeys.push_back(press.key);
  Log::Guard([&] { KeyPressEvent.Raise(press); });
}

void Input::Handle(CancelAll) {
  EndWheelPinch();
  while (!fingers.empty()) Handle(Touch{fingers.back().id, TouchPhase::Cancel, fingers.back().position});
}

void Input::Send(const Touch& touch, bool toOverlay) {
  Log::Guard([&] { toOverlay ? overlay->OnTouch(touch) : WorldTouchEvent.Raise(touch); });
}

void Input::GlideWheelPinch() {
  auto& [center, span, wantedSpan] = *wheelPinch;
  if (std::abs(wantedSpan - span) < kArrivalPixels) return EndWheelPinch();
  // The share of the gap that remains decays exponentially with time, so the pace does not depend
  // on the frame rate: after 0.05 seconds about 37% is left.
  span = Lerp(wantedSpan, span, std::exp(-kGlidePerSecond * Time::RealDelta()));
  Send({kGlidingFinger, TouchPhase::Move, center + Vec2(span, 0)}, false);
}

void Input::EndWheelPinch() {
  if (!wheelPinch) return;
  const WheelPinch ended = *std::exchange(wheelPinch, std::nullopt);
  Send({kGlidingFinger, TouchPhase::Cancel, ended.center + Vec2(ended.span, 0)}, false);
  Send({kRestingFinger, TouchPhase::Cancel, ended.center}, false);
}

}  // namespace Corvane
