#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "engine/core/rng.h"
#include "engine/tween/tweens.h"

namespace Corvane {

class Engine;

/// What a `Tween` names: a motion, or a sequence of other timelines. A callback in a sequence is an empty
/// timeline that completes as it starts. Whoever calls into one keeps it alive until the call returns.
class Timeline {
 public:
  Timeline(const Tracked& target, float duration) : duration(duration), target(target) {}

  bool IsAlive() const { return !killed && target && (!owner || *owner); }
  bool IsComplete() const { return complete; }
  bool IsNested() const { return nested; }
  bool IsSequence() const { return !begin; }
  const Tracked& Target() const { return *target; }

  /// Adds `child` to this sequence.
  void Nest(float start, std::shared_ptr<Timeline> child);

  /// Logs an exception, and dies of it.
  void Advance(double seconds);
  void Kill();
  /// With its delay and all its loops.
  float TotalSeconds() const { return delay + duration * static_cast<float>(loops); }

  std::function<Motion()> begin;
  float duration;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  std::variant<Ease, Curve> ease = kDefaultEase;
  std::optional<Ref<const Tracked>> owner;
  std::function<void()> onStart;
  std::function<void()> onComplete;
  /// Where a joined tween starts.
  float lastAppendSeconds = 0;
  bool speedBased = false;
  bool realTime = false;

 private:
  struct Child {
    float start;
    std::shared_ptr<Timeline> timeline;
  };

  /// Plays forwards up to `seconds` from its beginning.
  void Seek(double seconds);
  void TakeStartValues();
  void Show(float secondsIntoLoop, int64_t pass);
  void Finish();
  void Reset();
  void ResetChildren();
  /// False once a callback has killed or completed it under the `Seek` that began `pass`.
  bool GoesOn(int64_t pass) const { return pass == passes && IsAlive(); }

  Ref<const Tracked> target;
  std::function<void(float)> apply;
  std::vector<Child> children;  ///< By start, and otherwise as they were added.
  double elapsed = 0;
  int64_t loop = 0;
  int64_t passes = 0;
  bool nested = false;
  bool started = false;
  bool complete = false;
  bool killed = false;
};

/// Owns the timelines that are in no sequence, and steps them in the order they were made.
class Timelines {
 public:
  explicit Timelines(Engine& engine);

  static Timelines& Current();

  std::shared_ptr<Timeline> Create(const Tracked& target, float duration);

  /// Shakes draw from this, and leave the simulation's numbers alone.
  Rng rng{1};

 private:
  void Step();

  std::vector<std::shared_ptr<Timeline>> timelines;
  Connection step;
};

}  // namespace Corvane
