#pragma once

#include "game/tutorials/set_pieces/staged_set_piece.h"

namespace Corvane::Tarnwick {

/// Blows something up where it stands. The effect has `cameraShakeOffset` seconds to build up to its blast,
/// which then covers the swap.
class ABlastAnimation : public ASwappingSetPiece {
 protected:
  Coroutine BlowUp(Ref<Object> subject);

 private:
  float cameraShakeOffset = 0;

  FIELDS(ABlastAnimation, (ASwappingSetPiece), (), (cameraShakeOffset));
};

class TwoBusesAnimation : public ABlastAnimation {
 public:
  Coroutine PlayRoutine() override { return BlowUp(initialModel); }

  FIELDS(TwoBusesAnimation, (ABlastAnimation), (), ());
};

class TruckAnimation : public ABlastAnimation {
 public:
  Coroutine PlayRoutine() override;

 private:
  Ref<Object> model;

  FIELDS(TruckAnimation, (ABlastAnimation), (model), ());
};

/// Swells `model` until it bursts, and waits for the smoke to clear. It leaves the camera alone.
class HelicopterExplosionAnimation : public ASwappingSetPiece {
 public:
  Coroutine PlayRoutine() override;

 private:
  Ref<Object> model;
  float scaleDuration = 0;
  float scale = 1;

  FIELDS(HelicopterExplosionAnimation, (ASwappingSetPiece), (model, scaleDuration, scale), ());
};

/// Looks at the tank, then at what it aims at, and fires.
class TankAnimation : public ASwappingSetPiece {
 public:
  Coroutine PlayRoutine() override;

 private:
  Ref<Object> startCameraTarget;
  Ref<Object> endCameraTarget;
  Ref<ParticleEffect> tankExplosionVFX;

  FIELDS(TankAnimation, (ASwappingSetPiece), (startCameraTarget, endCameraTarget, tankExplosionVFX), ());
};

/// Drops the crane's load on what lies under it.
class CraneAnimation : public ASwappingSetPiece {
 public:
  Coroutine PlayRoutine() override;

 private:
  Ref<Object> pipe;
  Ref<Object> pipeTarget;
  float pipeDuration = 0;

  FIELDS(CraneAnimation, (ASwappingSetPiece), (pipe, pipeTarget, pipeDuration), ());
};

}  // namespace Corvane::Tarnwick
