#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Corvane {

/// Fades or disables its object and all under it. At alpha 0 they let touches through as well.
class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = Clamp01(value); }

  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }

  bool BlocksTouches() const { return blocksTouches; }

 private:
  float alpha = 1;
  bool interactable = true;
  bool blocksTouches = true;

  FIELDS(CanvasGroup, (Component), (), (alpha, interactable, blocksTouches));
};

}  // namespace Corvane
