#pragma once

#include "game/tutorials/set_pieces/staged_set_piece.h"

namespace Corvane {
class Animator;
}

namespace Corvane::Tarnwick {

class ResourceDropper;

/// A blast throws a dumpster onto two raptors and sweeps the barriers beside it away. Each target is a
/// sibling of what flies to it, and gives its place and its turn.
class DumpsterAnimation : public ASwappingSetPiece {
 public:
  Coroutine PlayRoutine() override;

 private:
  void KillRaptors();

  Ref<ResourceDropper> resourceDropper;
  Ref<Object> model;
  Ref<Object> leftBarrier;
  Ref<Object> rightBarrier;
  Ref<Animator> firstRaptor;
  Ref<Animator> secondRaptor;
  Ref<Object> targetModel;
  Ref<Object> targetLeftBarrier;
  Ref<Object> targetRightBarrier;
  float moveDuration = 0;
  float rotateDuration = 0;
  float jumpForce = 0;  ///< Metres.
  float cameraShakeOffset = 0;

  FIELDS(DumpsterAnimation, (ASwappingSetPiece),
         (model, leftBarrier, rightBarrier, firstRaptor, secondRaptor, targetModel, targetLeftBarrier,
          targetRightBarrier, moveDuration, rotateDuration, jumpForce),
         (resourceDropper, cameraShakeOffset));
};

}  // namespace Corvane::Tarnwick
