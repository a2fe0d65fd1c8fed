#pragma once

#include "engine/tween/ease.h"
#include "game/tutorials/set_pieces/set_piece.h"

namespace Corvane::Tarnwick {

/// Shrinks `visuals` to nothing.
class ScaleOut : public ASetPiece {
 public:
  Coroutine PlayRoutine() override;

 private:
  Ref<Object> visuals;
  float duration = 0;
  Ease ease = kDefaultEase;

  FIELDS(ScaleOut, (ASetPiece), (visuals, duration), (ease));
};

/// Moves a heap along the world's vertical; a negative offset sinks it.
class PileDecayAnimation : public ASetPiece {
 public:
  Coroutine PlayRoutine() override;

 private:
  Ref<Object> junkpile;
  float yOffset = 0;
  float animationTime = 0;

  FIELDS(PileDecayAnimation, (ASetPiece), (junkpile, yOffset, animationTime), ());
};

/// Tips a tree over its right axis, lets it lie, and sinks it into the ground.
class FallingTreeAnimation : public ASetPiece {
 public:
  Coroutine PlayRoutine() override;

 private:
  Ref<Object> treeRoot;
  float fallRotation = 0;
  float fallDuration = 0;
  float fadeOffset = 0;
  float fadeDelay = 0;
  float fadeDuration = 0;

  FIELDS(FallingTreeAnimation, (ASetPiece),
         (treeRoot, fallRotation, fallDuration, fadeOffset, fadeDelay, fadeDuration), ());
};

/// Moves `visuals` to where `target` is.
class MoveTo : public ASetPiece {
 public:
  Coroutine PlayRoutine() override;

 private:
  Ref<Object> visuals;
  Ref<Object> target;
  float duration = 0;
  Ease ease = kDefaultEase;

  FIELDS(MoveTo, (ASetPiece), (visuals, target, duration), (ease));
};

/// Tips whatever hangs on `hinge` over the hinge's right axis.
class DumpsterFallingAnimation : public ASetPiece {
 public:
  Coroutine PlayRoutine() override;

 private:
  Ref<Object> hinge;
  float fallRotation = 0;
  float fallDuration = 0;
  Ease fallEase = kDefaultEase;

  FIELDS(DumpsterFallingAnimation, (ASetPiece), (hinge, fallRotation, fallDuration), (fallEase));
};

}  // namespace Corvane::Tarnwick
