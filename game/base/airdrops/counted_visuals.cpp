/*
 * Looks at every level, so their order is free: with quantities 1, 5 and 10, a count of 7 shows
 * the 5.
 */
#include "game/base/airdrops/counted_visuals.h"

namespace Corvane::Tarnwick {

void CountedVisuals::Refresh(int count) {
  shownCount = count;
  const Pair* shown = nullptr;
  for (const Pair& level : levels) {
    if (level.quantity <= count && (!shown || level.quantity >= shown->quantity)) shown = &level;
  }
  for (const Pair& level : levels) level.transform->SetActive(&level == shown);
}

}  // namespace Corvane::Tarnwick
