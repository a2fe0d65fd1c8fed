/*
 * A handle locks its weak pointer for the length of a call, so the timeline outlives callbacks
 * that let go of it, and a dead one gives null. Setters change the timeline in place and return a
 * copy of the handle for chaining. Sequence builders that add a tween or callback come down to
 * Insert, which passes it to Nest.
 */
#include "engine/tween/tween.h"

#include "engine/tween/timeline.h"

namespace Corvane {
namespace {

void RefuseSequence(const Timeline& timeline) {
  if (timeline.IsSequence()) throw std::logic_error("A sequence plays only forwards and at an even pace");
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  if (const auto live = Lock()) {
    // Linear is let through because a sequence plays at that pace anyway.
    if (ease != Ease::Linear) RefuseSequence(*live);
    live->ease = ease;
  }
  return *this;
}

Tween Tween::SetEase(Curve curve) const {
  if (const auto live = Lock()) {
    RefuseSequence(*live);
    live->ease = std::move(curve);
  }
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (const auto live = Lock()) live->delay = std::max(seconds, 0.f);
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (const auto live = Lock()) {
    if (type == LoopType::Yoyo) RefuseSequence(*live);
    // Any negative count means endless, and 0 plays once.
    live->loops = count < 0 ? kForever : std::max(count, 1);
    live->loopType = type;
  }
  return *this;
}

Tween Tween::SetSpeedBased() const {
  if (const auto live = Lock()) live->speedBased = true;
  return *this;
}

Tween Tween::SetRealTime() const {
  if (const auto live = Lock()) live->realTime = true;
  return *this;
}

Tween Tween::OwnedBy(const Tracked& owner) const {
  if (const auto live = Lock()) live->owner = Ref<const Tracked>(owner);
  return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
  if (const auto live = Lock()) live->onStart = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (const auto live = Lock()) live->onComplete = std::move(callback);
  return *this;
}

void Tween::Complete() const {
  // Infinity lies past any delay and number of loops, but an endless tween has no last loop to
  // stop at.
  if (const auto live = Lock(); live && live->loops != kForever) live->Advance(INFINITY);
}

void Tween::Kill() const {
  if (const auto live = Lock()) live->Kill();
}

bool Tween::IsActive() const { return Lock() != nullptr; }

bool Tween::IsFinished() const {
  const auto live = Lock();
  return !live || live->IsComplete();
}

float Tween::Duration() const {
  const auto live = Lock();
  return live ? live->duration : 0;
}

std::shared_ptr<Timeline> Tween::Lock() const {
  auto live = timeline.lock();
  return live && live->IsAlive() ? live : nullptr;
}

Sequence::Sequence(const Tracked& owner) : Tween(Timelines::Current().Create(owner, 0)) {}

// The interval of 0 marks the present end as the place to join: after 2 seconds, a tween of 1
// starts at 2 and moves the end to 3, and a Join still starts at 2.
Sequence Sequence::Append(const Tween& tween) const { return AppendInterval(0).Join(tween); }

Sequence Sequence::Join(const Tween& tween) const {
  const auto live = Lock();
  return Insert(live ? live->lastAppendSeconds : 0, tween);
}

Sequence Sequence::Insert(float seconds, const Tween& tween) const {
  if (const auto live = Lock(); live && tween.IsActive()) {
    live->Nest(seconds, tween.Lock());
  } else {
    // With the sequence gone, the tween would otherwise play by itself.
    tween.Kill();
  }
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (const auto live = Lock()) {
    // Taken before the end moves, so a Join right after an interval starts where the interval
    // does.
    live->lastAppendSeconds = live->duration;
    live->duration += std::max(seconds, 0.f);
  }
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  return AppendInterval(0).InsertCallback(Duration(), std::move(callback));
}

Sequence Sequence::InsertCallback(float seconds, std::function<void()> callback) const {
  const auto live = Lock();
  // An empty sequence of no length completes as playback reaches it, which runs the callback. It
  // shares this one's target and so dies with it.
  return live ? Insert(seconds, Sequence(live->Target()).OnComplete(std::move(callback))) : *this;
}

}  // namespace Corvane
