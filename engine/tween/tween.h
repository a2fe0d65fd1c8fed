#pragma once

#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/coroutine.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"

namespace Corvane {

class Timeline;

enum class LoopType { Restart, Yoyo };

/// Names a change over time; `tweens.h` makes them. It does not own it: dropping the handle leaves the tween
/// playing, and on an empty handle or a dead tween every call does nothing.
///
/// A tween starts by itself in the next tween phase, and only then takes its start values. It dies when it
/// completes, is killed, or its target or owner is destroyed; being inactive does not stop it. Callbacks may
/// kill or destroy anything. An exception from one is logged and kills the tween.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}

  // Setting up, before it starts

  /// Without one it is `kDefaultEase`, but linear for punches and shakes.
  Tween SetEase(Ease ease) const;
  Tween SetEase(Curve curve) const;
  Tween SetDelay(float seconds) const;
  /// How often it plays in all, or `kForever`. Each way of a yoyo counts as one.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// The duration it was given is a speed instead: metres, degrees or units a second.
  Tween SetSpeedBased() const;
  /// It plays on while the game clock is stopped.
  Tween SetRealTime() const;
  /// It also dies with `owner`. Name whoever its callbacks capture, unless that goes with the target.
  Tween OwnedBy(const Tracked& owner) const;
  Tween OnStart(std::function<void()> callback) const;
  /// Not called when it is killed.
  Tween OnComplete(std::function<void()> callback) const;

  // Control

  /// Jumps to the end now, running every callback on the way. An endless one is left as it is.
  void Complete() const;
  /// Stops it where it is.
  void Kill() const;

  /// Whether it is alive. One in a sequence stays so after completing, until the sequence dies.
  bool IsActive() const;
  bool IsPlaying() const { return !IsFinished(); }
  /// Whether it has completed or died.
  bool IsFinished() const;
  /// Seconds of one loop; of a sequence, its length so far.
  float Duration() const;

 protected:
  /// Null once it is dead.
  std::shared_ptr<Timeline> Lock() const;

 private:
  friend class Sequence;

  std::weak_ptr<Timeline> timeline;
};

/// Tweens and callbacks laid out in time and played as one, with no ease or yoyo of its own. A tween that is
/// added belongs to the sequence from then on, and can be neither endless nor speed-based. If its target
/// goes, the rest play on.
class Sequence : public Tween {
 public:
  Sequence() = default;
  /// An empty sequence that dies with `owner`.
  explicit Sequence(const Tracked& owner);

  /// Starts at the present end.
  Sequence Append(const Tween& tween) const;
  /// Starts together with whatever was appended last.
  Sequence Join(const Tween& tween) const;
  /// Starts that long after the sequence does; the end moves if need be.
  Sequence Insert(float seconds, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
  Sequence InsertCallback(float seconds, std::function<void()> callback) const;
};

/// `co_await tween` goes on once the tween has completed or died. Stopping the routine leaves it playing.
inline auto operator co_await(Tween tween) {
  return WaitUntil([tween = std::move(tween)] { return tween.IsFinished(); });
}

}  // namespace Corvane
