/*
 * Gives set pieces their opening shot, shake, explosion and model swap; Introduce alone is waited
 * for, and the others return at once.
 */
#include "game/tutorials/set_pieces/staged_set_piece.h"

#include "engine/particles/particle_effect.h"
#include "game/foundation/cameras/operator.h"

namespace Corvane::Tarnwick {

Coroutine AStagedSetPiece::Introduce(Ref<Object> subject) {
  if (leadInVFX) leadInVFX->Play();
  // A `framing` object, when set, is looked at in place of the subject.
  const Ref<Object>& shot = framing ? framing : subject;
  co_await cameraOperator->MoveCameraTo(shot->Position()).LockControl().WaitUntilFinish();
}

void AStagedSetPiece::Shake(ShakeType type) { cameraOperator->ShakeCamera(type).Push(); }

void AStagedSetPiece::Explode() { explosionVFX->Play(); }

void ASwappingSetPiece::SwapModels() {
  initialModel->SetActive(false);
  finalModel->SetActive(true);
}

}  // namespace Corvane::Tarnwick
