/*
 * Picks the outline state from an object's facts. Any applies the general rules in order of
 * priority, and the two other methods turn its white into red when the player lacks the means.
 */
#include "game/world/outlines/outliner_info_service.h"

#include "game/base/base.h"
#include "game/world/interaction/instrument.h"
#include "game/world/parts/block.h"
#include "game/world/parts/resource_container.h"

namespace Corvane::Tarnwick {

using enum OutlineColor;

OutlineColor OutlinerInfoService::Any(const OutlineFacts& facts) {
  if (facts.isBlockedBy) return None;
  const bool hasLoot = facts.resources && !facts.resources->IsEmpty();
  // Comes before the block test, so an unlocked object with nothing left shows no outline even
  // while blocked. A null container counts as no loot.
  if (facts.isUnlocked && !hasLoot) return None;
  if (facts.block && facts.block->IsBlocked()) return Red;
  if (facts.isUnlocked) return Yellow;
  return facts.isTaskIssued ? YellowBlinking : White;
}

OutlineColor OutlinerInfoService::WithInstrument(const OutlineFacts& facts, const Instrument& instrument) {
  const OutlineColor color = Any(facts);
  return color == White && !instrument.CanOpen() ? Red : color;
}

OutlineColor OutlinerInfoService::WithResource(const OutlineFacts& facts, const Resource* resource,
                                               int quantityRequired) const {
  // Only white is downgraded: once a task is issued the resource may already be claimed, and the
  // outline should go on blinking.
  const OutlineColor color = Any(facts);
  return color == White && !base->HasUnclaimedResources(resource, quantityRequired) ? Red : color;
}

}  // namespace Corvane::Tarnwick
