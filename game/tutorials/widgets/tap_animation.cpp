/*
 * Resets a hand image to its raised pose and builds the tween sequence of a single tap on it: fade
 * in, turn to the pressed angle, shake, turn back, fade out, pause. Durations and angles are read
 * from the struct's fields, and nothing is stored between calls.
 */
#include "game/tutorials/widgets/tap_animation.h"

#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace Corvane::Tarnwick {
namespace {

constexpr float kShakeStrength = 0.2f;
constexpr int kShakeVibrato = 15;
constexpr float kPauseSeconds = 0.1f;

}  // namespace

Sequence TapAnimation::Play(Image& hand, Color startColor, std::optional<Color> pressColor) const {
  Object& body = hand.Owner();
  const Quat up = AngleAxis(upRotationAngle, kForward);
  const Quat down = AngleAxis(pressRotationAngle, kForward);
  body.SetLocalRotation(up);
  body.SetLocalScale(Vec3(1));
  // Transparent before it is activated, so the hand is not seen at full opacity ahead of the fade.
  hand.SetColor(startColor.WithAlpha(0));
  body.SetActive(true);

  const Sequence tap =
      Sequence(hand)
          .Append(Tweens::Fade(hand, 1, showDuration))
          .Append(Tweens::LocalRotate(body, down, pressDuration).SetEase(Ease::OutCubic))
          .Append(Tweens::ShakeScale(body, Vec3(kShakeStrength), pressDuration, kShakeVibrato));
  // The two tints split the press time, so together they last as long as the shake: a
  // `pressDuration` of 0.4 gives 0.2 to each.
  if (pressColor) {
    tap.Join(Sequence(hand)
                 .Append(Tweens::Tint(hand, *pressColor, pressDuration / 2).SetEase(Ease::OutCubic))
                 .Append(Tweens::Tint(hand, startColor, pressDuration / 2).SetEase(Ease::OutCubic)));
  }
  return tap.Append(Tweens::LocalRotate(body, up, upDuration).SetEase(Ease::OutCubic))
      .Append(Tweens::Fade(hand, 0, hideDuration))
      .AppendInterval(kPauseSeconds);
}

}  // namespace Corvane::Tarnwick
