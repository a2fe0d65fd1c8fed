#pragma once

#include "game/foundation/cameras/raycaster.h"
#include "game/world/interaction/clickable.h"

namespace Corvane::Tarnwick {

class ClickablePopup;

/// Opens the popup for the world object under a tap.
class ClickableRaycaster : public ARaycaster<IClickable> {
 public:
  void Init(ClickablePopup& clickablePopup) { popup = &clickablePopup; }

 private:
  void ProcessHit(IClickable& target) override;

  ClickablePopup* popup = nullptr;

  FIELDS(ClickableRaycaster, (ARaycaster), (), ());
};

}  // namespace Corvane::Tarnwick
