#pragma once

#include "game/tutorials/set_pieces/set_piece.h"

namespace Corvane::Tarnwick {

/// Springs a door or a lid to the local angles `rotate`.
class DoorOpeningAnimation : public ASetPiece {
 public:
  Coroutine PlayRoutine() override;

 private:
  Ref<Object> door;
  Quat rotate = kNoRotation;
  float openTime = 0;

  FIELDS(DoorOpeningAnimation, (ASetPiece), (door, rotate, openTime), ());
};

/// Springs a pair of upright doors to their local yaws.
class OpenContainerAnimation : public ASetPiece {
 public:
  Coroutine PlayRoutine() override;

 private:
  Ref<Object> rightDoor;
  Ref<Object> leftDoor;
  float yRotateRightDoor = 0;
  float yRotateLeftDoor = 0;
  float openTime = 0;

  FIELDS(OpenContainerAnimation, (ASetPiece),
         (rightDoor, leftDoor, yRotateRightDoor, yRotateLeftDoor, openTime), ());
};

/// Throws a building's doors open by their angles, the left one a little faster, and then takes its roof
/// away.
class PoliceOfficeDoorAnimation : public ASetPiece {
 public:
  Coroutine PlayRoutine() override;

 private:
  Ref<Object> doorRight;
  Ref<Object> doorLeft;
  Ref<Object> roof;
  float duration = 0;
  float rightAngle = 0;
  float leftAngle = 0;

  FIELDS(PoliceOfficeDoorAnimation, (ASetPiece), (doorRight, doorLeft, roof, duration, rightAngle, leftAngle),
         ());
};

}  // namespace Corvane::Tarnwick
