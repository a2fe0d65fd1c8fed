/*
 * Makes tweens out of closures. A kind of tween hands `Custom` a `begin` closure, directly or by
 * way of `Value`; `Custom` stores it in a new timeline, and when it runs it reads where the target
 * stands and returns the `Motion` that writes to it. So the starting pose is that of the start,
 * not of the call. Punch curves and random jolts are the exception: they are worked out in the
 * call itself. The closures hold the target by reference and everything else by copy.
 */
#include "engine/tween/tweens.h"

#include "engine/scene/object.h"
#include "engine/tween/bezier_path.h"
#include "engine/tween/timeline.h"

namespace Corvane::Tweens {
namespace {

// The least distance between the two points that `FaceAlong` compares, so that their difference
// gives a usable direction even with a look-ahead of 0.
constexpr float kShortestLookAheadMetres = 0.05f;

/// An offset that leaves zero and comes back to it as its argument goes from 0 to 1.
using Wobble = std::function<Vec3(float)>;

// Rounds down, but never below 2: `Punch` divides by `swings - 1`, and `Shake` needs a jolt
// between its two resting ends. 10 a second over 0.35 seconds gives 3.
int SwingCount(int vibrato, float seconds) {
  return std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
}

// Builds a curve through one peak per swing. With 4 swings and an elasticity of 0.5 the peaks are
// 1, -1/3, 1/3 and 0, at times 0.14, 0.38, 0.67 and 1. The last reach is always 0, which brings
// the target back to where it began.
Wobble Punch(Vec3 punch, int swings, float elasticity) {
  std::vector<Vec2> keys{{0, 0}};
  for (int swing = 0; swing < swings; ++swing) {
    const float reach = 1 - static_cast<float>(swing) / static_cast<float>(swings - 1);
    // The blow comes quickly, and the swings slow down as they die away.
    const float time = std::pow(static_cast<float>(swing + 1) / static_cast<float>(swings), 1.4f);
    keys.emplace_back(time, swing % 2 == 0 ? reach : -reach * elasticity);
  }
  return [punch, curve = Curve(std::move(keys))](float t) { return punch * curve.Evaluate(t); };
}

// Draws all its random numbers here, from the generator of the current `Timelines`, so the
// returned closure gives the same offset for the same `t`. The first and last offsets stay zero;
// with 4 jolts the three between them reach 1, 3/4 and 1/2 of `strength`.
Wobble Shake(Vec3 strength, int jolts, float randomness) {
  Rng& rng = Timelines::Current().rng;
  std::vector<Vec3> offsets(jolts + 1, Vec3(0));
  float angle = rng.Range(0.f, 2 * kPi);
  for (int jolt = 1; jolt < jolts; ++jolt) {
    const float reach = 1 - static_cast<float>(jolt - 1) / static_cast<float>(jolts);
    // The axes are out of step, so that the shake fills whichever plane `strength` leaves it.
    offsets[jolt] = strength * reach * glm::cos(angle + Vec3(0, kPi / 3, 2 * kPi / 3));
    // Half a turn flips the sign of every axis, and the random part keeps the jolts off a single
    // line.
    angle += glm::radians(180 + rng.Range(-randomness, randomness));
  }
  return [offsets, jolts](float t) {
    const float place = Clamp01(t) * static_cast<float>(jolts);
    // At `t` = 1 `place` equals `jolts`, and `jolt + 1` would run past the last offset. Held at
    // `jolts - 1`, the fraction becomes 1 instead and the result is the final zero.
    const int jolt = std::min(static_cast<int>(place), jolts - 1);
    return Lerp(offsets[jolt], offsets[jolt + 1], Eased(Ease::InOutSine, place - static_cast<float>(jolt)));
  };
}

// The wobble carries its own timing, so the ease is linear; another would bend it a second time.
Tween WobbleScale(Object& target, Wobble wobble, float seconds) {
  const auto begin = [&target, wobble] {
    return Motion{
        [&target, wobble, from = target.LocalScale()](float t) { target.SetLocalScale(from + wobble(t)); }};
  };
  return Custom(target, seconds, begin).SetEase(Ease::Linear);
}

// Lands on `to` itself at the end, free of the rounding in slerp. The angle serves as the
// distance, so a speed is an angle per second here.
Motion Turning(Object& target, void (Object::*set)(Quat), Quat from, Quat to) {
  return {[=, &target](float t) { (target.*set)(t == 1 ? to : glm::normalize(glm::slerp(from, to, t))); },
          AngleBetween(from, to)};
}

void FaceAlong(Object& target, const BezierPath& path, float share, float lookAhead) {
  const float ahead =
      std::min(Clamp01(share) + std::max(lookAhead, kShortestLookAheadMetres / path.Length()), 1.f);
  const float here = std::min(share, ahead - kShortestLookAheadMetres / path.Length());
  // Dropping y keeps the object upright. Where the path runs straight up or down no heading is
  // left, and the rotation stays as it was.
  const Vec3 heading = Normalized((path.At(ahead) - path.At(here)) * Vec3(1, 0, 1));
  if (heading != Vec3(0)) target.SetRotation(LookRotation(heading));
}

}  // namespace

Tween Custom(const Tracked& target, float seconds, std::function<Motion()> begin) {
  const std::shared_ptr<Timeline> timeline = Timelines::Current().Create(target, seconds);
  timeline->begin = std::move(begin);
  return Tween(timeline);
}

Tween Move(Object& target, Vec3 to, float seconds) {
  // Capturing a reference parameter by reference binds the object itself, so these closures may
  // outlive the call, though not the object.
  return Value(
      target, [&] { return target.Position(); }, [&](Vec3 value) { target.SetPosition(value); }, to, seconds);
}

Tween MoveBy(Object& target, Vec3 offset, float seconds) {
  // Each step is written from the starting position, so this overrides other movement of the
  // object, unlike `LocalMoveBy`.
  return Custom(target, seconds, [=, &target] {
    const Vec3 from = target.Position();
    return Motion{[=, &target](float t) { target.SetPosition(from + offset * t); }, glm::length(offset)};
  });
}

Tween LocalMoveY(Object& target, float to, float seconds) {
  // x and z are read anew at each step, so another tween may change them meanwhile.
  const auto set = [&](float y) {
    target.SetLocalPosition({target.LocalPosition().x, y, target.LocalPosition().z});
  };
  return Value(target, [&] { return target.LocalPosition().y; }, set, to, seconds);
}

Tween LocalMoveBy(Object& target, Vec3 offset, float seconds) {
  return Custom(target, seconds, [=, &target] {
    // `added` is the progress already paid out. Going from 0.2 to 0.5 adds 0.3 of the offset, and
    // an ease that runs back takes some away again.
    const auto addShare = [=, &target, added = 0.f](float t) mutable {
      target.SetLocalPosition(target.LocalPosition() + offset * (t - added));
      added = t;
    };
    return Motion{addShare, glm::length(offset)};
  });
}

Tween Jump(Object& target, Vec3 to, float height, float seconds) {
  // The parabola 4t(1 - t) is 0 at both ends, 0.75 at a quarter of the way and 1 in the middle.
  // The distance is that of the straight way, without the arc.
  return Custom(target, seconds, [=, &target] {
    const Vec3 from = target.Position();
    return Motion{
        [=, &target](float t) { target.SetPosition(Lerp(from, to, t) + kUp * (4 * height * t * (1 - t))); },
        glm::distance(from, to)};
  });
}

Tween LocalRotate(Object& target, Quat to, float seconds) {
  return Custom(target, seconds, [=, &target] {
    return Turning(target, &Object::SetLocalRotation, target.LocalRotation(), to);
  });
}

Tween RotateBy(Object& target, Vec3 axis, float degrees, float seconds) {
  // The angle itself is scaled by `t`, because slerp would take 270 degrees as 90 the other way
  // and a full turn as none. Multiplying on the right makes the axis the object's own.
  return Custom(target, seconds, [=, &target] {
    const Quat from = target.LocalRotation();
    return Motion{[=, &target](float t) { target.SetLocalRotation(from * AngleAxis(degrees * t, axis)); },
                  std::abs(degrees)};
  });
}

Tween LookAt(Object& target, Vec3 point, float seconds) {
  // The heading is fixed at the start; if the object moves during the turn, it is not corrected.
  return Custom(target, seconds, [=, &target] {
    const Vec3 heading = Normalized(point - target.Position());
    const Quat from = target.Rotation();
    return Turning(target, &Object::SetRotation, from, heading == Vec3(0) ? from : LookRotation(heading));
  });
}

Tween Scale(Object& target, Vec3 to, float seconds) {
  const auto set = [&](Vec3 value) { target.SetLocalScale(value); };
  return Value(target, [&] { return target.LocalScale(); }, set, to, seconds);
}

Tween PunchScale(Object& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return WobbleScale(target, Punch(punch, SwingCount(vibrato, seconds), elasticity), seconds);
}

Tween PunchRotation(Object& target, Vec3 degrees, float seconds, int vibrato, float elasticity) {
  // The wobble is in degrees about the object's own axes, on top of the rotation it had at the
  // start.
  const auto begin = [&target, wobble = Punch(degrees, SwingCount(vibrato, seconds), elasticity)] {
    const Quat from = target.LocalRotation();
    return Motion{[=, &target](float t) { target.SetLocalRotation(from * Euler(wobble(t))); }};
  };
  return Custom(target, seconds, begin).SetEase(Ease::Linear);
}

Tween ShakePosition(Object& target, Vec3 strength, float seconds, int vibrato, float randomness) {
  const auto begin = [&target, wobble = Shake(strength, SwingCount(vibrato, seconds), randomness)] {
    const Vec3 from = target.LocalPosition();
    return Motion{[=, &target](float t) { target.SetLocalPosition(from + wobble(t)); }};
  };
  return Custom(target, seconds, begin).SetEase(Ease::Linear);
}

Tween ShakeScale(Object& target, Vec3 strength, float seconds, int vibrato, float randomness) {
  return WobbleScale(target, Shake(strength, SwingCount(vibrato, seconds), randomness), seconds);
}

Tween Path(Object& target, std::span<const Vec3> waypoints, float seconds, std::optional<float> lookAhead) {
  if (waypoints.size() % 3 != 0) throw std::invalid_argument("A path takes three waypoints to a segment");
  // The span owns nothing and `begin` runs later, so the waypoints are copied into the closure.
  return Custom(target, seconds,
                [&target, lookAhead, kept = std::vector(waypoints.begin(), waypoints.end())] {
                  const BezierPath path(target.Position(), kept);
                  const auto follow = [=, &target](float t) {
                    target.SetPosition(path.At(t));
                    // A path without length has no direction, and `FaceAlong` would divide by
                    // zero.
                    if (lookAhead && path.Length() > 0) FaceAlong(target, path, t, *lookAhead);
                  };
                  return Motion{follow, path.Length()};
                });
}

}  // namespace Corvane::Tweens
