/*
 * Plays a particle effect and, for a newcomer, grows it from a reduced scale to its full one.
 */
#include "game/foundation/tools/flourish.h"

#include "engine/particles/particle_effect.h"
#include "engine/tween/tweens.h"

namespace Corvane::Tarnwick {

void Flourish::Play() const { effect->Play(); }

void Flourish::Present(Object& newcomer) const {
  Play();
  // Read before shrinking, since it is the tween's target; the object must be at full scale when
  // passed in.
  const Vec3 fullScale = newcomer.LocalScale();
  newcomer.SetLocalScale(fullScale * startScale);
  // OutBack overshoots the full scale slightly before settling on it.
  Tweens::Scale(newcomer, fullScale, seconds).SetEase(Ease::OutBack);
}

}  // namespace Corvane::Tarnwick
