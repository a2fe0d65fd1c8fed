#pragma once

#include <optional>
#include <span>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace Corvane {

class Object;

/// What a tween does, fixed at the moment it starts.
struct Motion {
  /// Takes the eased progress: 0 at the start, 1 at the end.
  std::function<void(float)> apply;
  /// What a speed-based tween has to cover.
  float distance = 1;
};

}  // namespace Corvane

/// The kinds of tween. Each dies with its `target`.
namespace Corvane::Tweens {

/// What all the others are made of: `begin` runs when the tween starts.
Tween Custom(const Tracked& target, float seconds, std::function<Motion()> begin);

/// From what `get()` gives at the start to `to`, for anything that `Lerp` takes.
template <std::invocable Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter>>>
Tween Value(const Tracked& target, Getter get, Setter set, std::type_identity_t<T> to, float seconds) {
  return Custom(target, seconds, [=] {
    const T from = get();
    Motion motion{[=](float t) { set(t == 1 ? to : Lerp(from, to, t)); }};
    if constexpr (!std::same_as<T, Color>) motion.distance = glm::distance(from, to);
    return motion;
  });
}

/// The same for a field of `target`.
template <class T>
Tween Field(const Tracked& target, T& field, std::type_identity_t<T> to, float seconds) {
  return Value(target, [&field] { return field; }, [&field](const T& value) { field = value; }, to, seconds);
}

Tween Move(Object& target, Vec3 to, float seconds);
Tween MoveBy(Object& target, Vec3 offset, float seconds);
/// Leaves the other two axes alone.
Tween LocalMoveY(Object& target, float to, float seconds);
/// Adds its share each frame, so it blends with whatever else moves the object.
Tween LocalMoveBy(Object& target, Vec3 offset, float seconds);
/// One arc, `height` metres above the straight way at its middle.
Tween Jump(Object& target, Vec3 to, float height, float seconds);

/// The shortest way round.
Tween LocalRotate(Object& target, Quat to, float seconds);
/// About one of the object's own axes, by any angle: 360 is a full turn.
Tween RotateBy(Object& target, Vec3 axis, float degrees, float seconds);
/// Does not turn when `point` is where the object stands.
Tween LookAt(Object& target, Vec3 point, float seconds);

Tween Scale(Object& target, Vec3 to, float seconds);
inline Tween Scale(Object& target, float to, float seconds) { return Scale(target, Vec3(to), seconds); }

/// Out by `punch`, then swinging back to where it began. `vibrato` is in swings a second, and `elasticity`,
/// from 0 to 1, says how far they reach past the start.
Tween PunchScale(Object& target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Object& target, Vec3 degrees, float seconds, int vibrato = 10, float elasticity = 1);

/// Fading jolts of up to `strength` that end where they began. `vibrato` is in jolts a second; each goes
/// against the one before, give or take `randomness` degrees.
Tween ShakePosition(Object& target, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90);
Tween ShakeScale(Object& target, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90);

/// Along cubic Bezier segments from where the object stands, evenly by distance. `waypoints` are in the
/// world, three to a segment: its end, then its two control points. With `lookAhead`, a fraction of the path,
/// the object turns about the vertical to face the point that far on; 0 faces along the path.
Tween Path(Object& target, std::span<const Vec3> waypoints, float seconds,
           std::optional<float> lookAhead = {});

}  // namespace Corvane::Tweens
