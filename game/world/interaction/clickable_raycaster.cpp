/*
 * Asks the tapped object for its interaction and, unless that is ignored, runs the click action
 * before the popup gets it.
 */
#include "game/world/interaction/clickable_raycaster.h"

#include "game/ui/popups/clickable_popup.h"

namespace Corvane::Tarnwick {

void ClickableRaycaster::ProcessHit(IClickable& target) {
  const std::unique_ptr<Interaction> interaction = target.GetInteraction();
  if (interaction->ignore) return;

  if (interaction->clickAction) interaction->clickAction();
  popup->ProcessInteraction(*interaction);
}

}  // namespace Corvane::Tarnwick
