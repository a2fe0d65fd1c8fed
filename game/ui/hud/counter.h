#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Corvane {
class Text;
}  // namespace Corvane

namespace Corvane::Tarnwick {

/// A badge with a number of at most two digits.
class Counter : public Component {
 public:
  void Show();
  void Hide();
  void HideInstantly();
  void DisplayCount(int count);

 private:
  void Awake() override { HideInstantly(); }

  Ref<Object> face;  ///< A child.
  Ref<Text> countTxt;

  bool isShown = false;
  int currentCount = -1;
  Tween changeTween;
  Tween showTween;

  FIELDS(Counter, (Component), (face, countTxt), ());
};

}  // namespace Corvane::Tarnwick
