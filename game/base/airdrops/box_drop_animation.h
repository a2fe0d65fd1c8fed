#pragma once

#include "engine/scene/object.h"
#include "engine/tween/ease.h"
#include "game/world/parts/animation.h"

namespace Corvane::Tarnwick {

/// Lets the boxes fall from the airplane. They are hidden before and after.
class BoxDropAnimation : public Component, public IAnimation {
 public:
  Coroutine PlayRoutine() override;

 private:
  void Start() override { target->SetActive(false); }

  Ref<Object> from;
  Ref<Object> to;
  Ref<Object> target;
  float movementDuration = 0;
  Ease movementEase = Ease::Linear;
  float scaleDelay = 0;
  float scaleDuration = 0;
  Ease scaleEase = Ease::Linear;

  FIELDS(BoxDropAnimation, (Component), (from, to, target, movementDuration, scaleDuration),
         (movementEase, scaleDelay, scaleEase));
};

}  // namespace Corvane::Tarnwick
