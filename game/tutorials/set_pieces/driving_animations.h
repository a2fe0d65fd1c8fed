#pragma once

#include "game/tutorials/set_pieces/staged_set_piece.h"

namespace Corvane::Tarnwick {

/// A bulldozer drives through a junk pile at an even pace, and pushes it away on its blade.
class BulldozerAnimation : public ASwappingSetPiece {
 public:
  Coroutine PlayRoutine() override;
  void Validate() const override { CheckField(bulldozerSpeed > 0, "bulldozerSpeed", "must be above 0"); }

 private:
  Tween DriveTo(const Object& point);

  Ref<Object> model;
  /// The junk on the blade, which takes the place of `junkPile` at the middle point.
  Ref<Object> bulldozerJunkPile;
  Ref<Object> junkPile;
  float bulldozerSpeed = 0;  ///< Metres a second.
  Ref<Object> startJunkPilePoint;
  Ref<Object> middleJunkPilePoint;
  Ref<Object> finishJunkPilePoint;
  Ref<Object> lastPoint;

  FIELDS(BulldozerAnimation, (ASwappingSetPiece),
         (model, bulldozerJunkPile, junkPile, bulldozerSpeed, startJunkPilePoint, middleJunkPilePoint,
          finishJunkPilePoint, lastPoint),
         ());
};

/// A timber truck pulls away, runs up a junk pile and overturns.
class TruckWoodAnimation : public ASwappingSetPiece {
 public:
  Coroutine PlayRoutine() override;

 private:
  Ref<Object> car;
  Quat rotateOnJunkPile = kNoRotation;
  Quat finishRotate = kNoRotation;
  Ref<Object> startRotationPoint;
  Ref<Object> finishRotationPoint;
  Ref<Object> lastPoint;
  float moveDuration = 0;
  float rotateOnJunkPileDuration = 0;
  float lastRotateDuration = 0;

  FIELDS(TruckWoodAnimation, (ASwappingSetPiece),
         (car, rotateOnJunkPile, finishRotate, startRotationPoint, finishRotationPoint, lastPoint,
          moveDuration, rotateOnJunkPileDuration, lastRotateDuration),
         ());
};

}  // namespace Corvane::Tarnwick
