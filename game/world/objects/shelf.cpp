/*
 * Counts as unlocked from the start, so Any never answers white or blinking here: the outline
 * depends on loot and blocking alone.
 */
#include "game/world/objects/shelf.h"

namespace Corvane::Tarnwick {

OutlineColor Shelf::GetColor() const {
  OutlineFacts facts = Facts(isBlockedByBuilding, /*isUnlocked=*/true);
  facts.resources = &GetContainer();
  return OutlinerInfoService::Any(facts);
}

}  // namespace Corvane::Tarnwick
