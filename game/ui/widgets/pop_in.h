#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace Corvane::Tarnwick {

/// Makes its object spring to full size whenever it appears, also while the game clock is stopped.
class PopIn : public Component {
 private:
  void OnEnable() override {
    Owner().SetLocalScale(Vec3(scale));
    tween = Tweens::Scale(Owner(), 1, duration).SetEase(Ease::OutBack).SetRealTime();
  }
  void OnDisable() override { tween.Complete(); }

  float scale = 0.96f;    ///< At the start.
  float duration = 0.2f;  ///< Seconds.

  Tween tween;

  FIELDS(PopIn, (Component), (), (scale, duration));
};

}  // namespace Corvane::Tarnwick
