/*
 * Hands out raptors one at a time, first to be hunted and then to be harvested. Each search starts
 * again from the first raptor.
 */
#include "game/world/dinos/hunt.h"

#include "game/world/dinos/raptor.h"

namespace Corvane::Tarnwick {

Hunt::Hunt(std::vector<Ref<Raptor>> raptors, std::function<void()> onFinish)
    : raptors(std::move(raptors)), onFinish(std::move(onFinish)) {}

void Hunt::AggroRaptors(Object& target) {
  for (const Ref<Raptor>& raptor : raptors) raptor->StartAttackTarget(target);
}

Raptor* Hunt::TryGetNextTarget() {
  for (const Ref<Raptor>& raptor : raptors) {
    if (!raptor->IsDead()) return raptor.Get();
  }
  // The flag is set before the call, so `onFinish` runs once however often a target is asked for.
  if (!std::exchange(isOver, true)) onFinish();
  return nullptr;
}

// Counts the member because `corpses` has been moved from, so `raptors` must be declared before
// `corpsesLeft`.
DinoHarvest::DinoHarvest(std::vector<Ref<Raptor>> corpses, std::function<void()> onFinish)
    : raptors(std::move(corpses)), onFinish(std::move(onFinish)), corpsesLeft(raptors.size()) {
  for (const Ref<Raptor>& raptor : raptors)
    connections += raptor->CorpseRemovedEvent.Subscribe(this, &DinoHarvest::OnCorpseRemoved);
}

Raptor* DinoHarvest::TryGetNextTarget() const {
  for (const Ref<Raptor>& raptor : raptors) {
    if (raptor->IsHarvestAvailable() && !raptor->IsHarvested() && raptor->HarvestWork().IsVacant())
      return raptor.Get();
  }
  // Null may also mean that the remaining corpses are taken or not ready yet.
  return nullptr;
}

void DinoHarvest::OnCorpseRemoved() {
  if (--corpsesLeft == 0) onFinish();
}

}  // namespace Corvane::Tarnwick
