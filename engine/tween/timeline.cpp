/*
 * Timelines steps those in no sequence, Advance adds up their time, and Seek brings the state to
 * that total, reaching children through Show. Working from the total lets one step pass several
 * loops. Callbacks can re-enter Seek or kill the timeline, so it asks GoesOn before it continues
 * after them.
 */
#include "engine/tween/timeline.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace Corvane {
namespace {

/// Frames add up in floating point, so a tween that is a whole number of them must not take one more.
constexpr double kTimeSlackSeconds = 1e-5;

}  // namespace

// The child's length is taken now: later changes to its delay or loops do not move this end. A
// refused child is killed, or it could play on by itself.
void Timeline::Nest(float start, std::shared_ptr<Timeline> child) {
  if (child->nested || child->speedBased || child->loops == Tween::kForever) {
    child->Kill();
    throw std::logic_error("A sequence cannot take a tween that is endless, speed-based or in a sequence");
  }
  child->nested = true;
  start = std::max(start, 0.f);
  duration = std::max(duration, start + child->TotalSeconds());
  children.insert(std::ranges::upper_bound(children, start, {}, &Child::start), {start, std::move(child)});
}

void Timeline::Advance(double seconds) {
  elapsed += seconds;
  if (!Log::Guard([&] { Seek(elapsed); })) Kill();
}

void Timeline::Kill() {
  killed = true;
  for (const Child& child : children) child.timeline->Kill();
}

void Timeline::Seek(double seconds) {
  seconds -= delay;
  if (complete || !IsAlive() || seconds < -kTimeSlackSeconds) return;
  // A callback that completes this timeline starts a newer pass, and the older one stops at its
  // next check.
  const int64_t pass = ++passes;

  if (!std::exchange(started, true) && onStart) onStart();
  if (!GoesOn(pass)) return;
  if (begin && !apply) TakeStartValues();

  const bool ends = loops != Tween::kForever && seconds >= duration * loops - kTimeSlackSeconds;
  const int64_t lastLoop = ends ? loops - 1 : duration > 0 ? static_cast<int64_t>(seconds / duration) : 0;
  // Loops passed in one step still show their end: going from 0.5 to 2.5 in three loops of 1
  // second shows two ends, then 0.5 of the third.
  while (loop < lastLoop) {
    Show(duration, pass);
    if (!GoesOn(pass)) return;
    ResetChildren();
    ++loop;
  }
  Show(ends ? duration : static_cast<float>(seconds - static_cast<double>(loop) * duration), pass);
  if (ends && GoesOn(pass)) Finish();
}

void Timeline::TakeStartValues() {
  Motion motion = begin();
  apply = std::move(motion.apply);
  // Until here the duration was a speed: a distance of 10 at 5 a second becomes 2 seconds.
  if (speedBased) duration = duration > 0 ? motion.distance / duration : 0;
}

void Timeline::Show(float secondsIntoLoop, int64_t pass) {
  const bool atEnd = secondsIntoLoop >= duration;
  if (apply) {
    float t = atEnd ? 1 : secondsIntoLoop / duration;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    const auto* curve = std::get_if<Curve>(&ease);
    apply(curve ? curve->Evaluate(t * curve->EndTime()) : Eased(std::get<Ease>(ease), t));
  }
  for (size_t i = 0; i < children.size() && GoesOn(pass); ++i) {
    // At the end every child must finish, however the sums were rounded.
    children[i].timeline->Seek(atEnd ? INFINITY : secondsIntoLoop - children[i].start);
  }
}

void Timeline::Finish() {
  complete = true;
  // A nested one stays alive, so that Reset can rewind it for the sequence's next loop.
  if (!nested) Kill();
  if (onComplete) onComplete();
}

void Timeline::Reset() {
  if (!std::exchange(started, false) || !IsAlive()) return;
  ++passes;
  loop = 0;
  complete = false;
  if (apply) apply(0);
  ResetChildren();
}

void Timeline::ResetChildren() {
  // Backwards, so that where two children move the same thing, the start value of the earlier one
  // remains.
  for (size_t i = children.size(); i-- > 0;) children[i].timeline->Reset();
}

Timelines::Timelines(Engine& engine) : step(engine.During(Phase::Tweens, [this] { Step(); })) {}

Timelines& Timelines::Current() { return Engine::Current().Get<Timelines>(); }

std::shared_ptr<Timeline> Timelines::Create(const Tracked& target, float duration) {
  return timelines.emplace_back(std::make_shared<Timeline>(target, std::max(duration, 0.f)));
}

void Timelines::Step() {
  // Those that callbacks make wait for the next frame.
  for (size_t i = 0, count = timelines.size(); i < count; ++i) {
    // The reference survives a callback that makes the vector grow, since the timeline itself sits
    // behind a shared pointer.
    Timeline& timeline = *timelines[i];
    if (timeline.IsNested()) continue;
    timeline.Advance(timeline.realTime ? Time::RealDelta() : Time::Delta());
  }
  std::erase_if(timelines, [](const auto& timeline) { return timeline->IsNested() || !timeline->IsAlive(); });
}

}  // namespace Corvane
