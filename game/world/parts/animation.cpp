/*
 * Awaits an optional set piece and logs a std::exception from it, so that the awaiting routine
 * still reaches its next step.
 */
#include "game/world/parts/animation.h"

#include "engine/core/log.h"

namespace Corvane::Tarnwick {

Coroutine PlaySetPiece(Ref<IAnimation> animation) {
  try {
    if (animation) co_await animation->PlayRoutine();
  } catch (const std::exception& exception) {
    Log::Exception(exception);
  }
}

}  // namespace Corvane::Tarnwick
