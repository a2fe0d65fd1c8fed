#pragma once

#include "engine/core/event.h"

namespace Corvane::Tarnwick {

class GameUI;
class TutorialPointer;
class TutorialPopup;

/// Points at the tutorial card until it is hidden.
class HintPointing {
 public:
  /// With `waitAnimation` it holds back while a card is coming or going, until an open one is at rest.
  HintPointing(GameUI& gameUI, bool waitAnimation);
  HintPointing(const HintPointing&) = delete;

  void Hide();

 private:
  void Show();

  TutorialPointer& pointer;
  TutorialPopup& popup;
  Connection waiting;
  bool isShowing = false;
};

}  // namespace Corvane::Tarnwick
