/*
 * Starts two endless tweens that need no further updates from here.
 */
#include "game/base/airdrops/airplane_passives.h"

#include "engine/tween/tweens.h"

namespace Corvane::Tarnwick {

void AirplanePassives::Validate() const {
  CheckField(propellerSpeed > 0, "propellerSpeed", "must be above 0");
  CheckField(bodyBobDuration > 0, "bodyBobDuration", "must be above 0");
}

void AirplanePassives::Start() {
  // The duration is that of one full turn: at 720 degrees a second, 0.5 seconds.
  Tweens::RotateBy(*propeller, kForward, 360, 360 / propellerSpeed)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kForever);

  // Begins at one end of the swing, so that the yoyo runs evenly between both sides.
  body->SetLocalRotation(AngleAxis(-bodyBobAmount, kForward));
  Tweens::LocalRotate(*body, AngleAxis(bodyBobAmount, kForward), bodyBobDuration)
      .SetEase(Ease::InOutQuad)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace Corvane::Tarnwick
