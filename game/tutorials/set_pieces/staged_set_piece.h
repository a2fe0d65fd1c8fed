#pragma once

#include "game/foundation/cameras/level_camera.h"
#include "game/tutorials/set_pieces/set_piece.h"

namespace Corvane {
class ParticleEffect;
}

namespace Corvane::Tarnwick {

class Operator;

/// A set piece with camera work and an explosion. Its effects stand outside whatever it hides.
class AStagedSetPiece : public ASetPiece {
 public:
  void Init(Operator& director) { cameraOperator = &director; }

 protected:
  using ShakeType = Cameras::CameraShakeType;

  /// Brings the camera to `subject`, or to `framing` where there is one, with the player's control locked
  /// until it is there.
  Coroutine Introduce(Ref<Object> subject);
  /// Queued behind the other camera work, and not waited for.
  void Shake(ShakeType type);
  void Explode();

  Operator* cameraOperator = nullptr;
  Ref<ParticleEffect> explosionVFX;

 private:
  /// Starts as the camera sets off: a fuse, an engine's exhaust.
  Ref<ParticleEffect> leadInVFX;
  /// Where the camera looks in place of the subject, for a set piece that would otherwise play partly under
  /// the booster buttons at the left of an upright screen.
  Ref<Object> framing;

  FIELDS(AStagedSetPiece, (ASetPiece), (explosionVFX), (leadInVFX, framing));
};

/// A staged set piece that ends by swapping the scene it played in for the scene it leaves behind. Those are
/// its object's initial and final looks, so a restart shows what the player last saw.
class ASwappingSetPiece : public AStagedSetPiece {
 protected:
  void SwapModels();

  Ref<Object> initialModel;
  Ref<Object> finalModel;

  FIELDS(ASwappingSetPiece, (AStagedSetPiece), (initialModel, finalModel), ());
};

}  // namespace Corvane::Tarnwick
