/*
 * Scales the animator's speed by a random factor on entry and restores the saved speed on exit;
 * the factor is drawn once unless randomEachEnter asks for more.
 */
#include "game/foundation/animation/random_state_speed.h"

#include "engine/animation/animator.h"
#include "game/foundation/tools/ft_math.h"

namespace Corvane::Tarnwick {

void RandomStateSpeed::OnStateEnter(Animator& animator) {
  originSpeed = animator.speed;
  if (!factor || randomEachEnter) factor = FtMath::RandomRangeV2(range);
  animator.speed *= *factor;
}

void RandomStateSpeed::OnStateExit(Animator& animator) {
  if (factor) animator.speed = originSpeed;
}

}  // namespace Corvane::Tarnwick
