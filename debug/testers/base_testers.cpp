/*
 * Small manual actions for trying out the base's storages and crafting, each of which checks the
 * present state before it changes anything. Init must supply the crafts service before the craft
 * actions are used.
 */
#include "debug/testers/base_testers.h"

#include "engine/scene/engine.h"
#include "game/base/base.h"
#include "game/base/crafting/craft_process.h"
#include "game/base/crafting/crafts_service.h"
#include "game/base/storages/storage.h"

namespace Corvane::Tarnwick {

void BaseDebugger::AddOne(const Resource* resource) {
  Storage* storage = Owner().Get<Base>().GetStorageByResource(resource);
  if (storage && storage->Deficit() > 0) storage->Add(1);
}

void CraftServiceTester::StartCraft() {
  if (!crafts->HasCraftProcess()) crafts->StartCraftProcess(levelToCraft, CraftState::Packing);
}

void CraftServiceTester::AddResource() {
  const std::shared_ptr<CraftProcess> process = crafts->GetCraftProcess();
  if (!process || process->State() != CraftState::Packing) return;
  // Picks the first entry that is not yet completed; when there is none, nothing is added.
  const auto entry =
      std::ranges::find(process->Repository(), false, &CraftProcess::RepositoryEntry::Completed);
  if (entry == process->Repository().end()) return;
  // The amount is random but bounded by what the entry still lacks.
  process->AddResource(entry->resource, Random().Range(1, entry->DeliveryLeftQuantity()));
}

void CraftServiceTester::AddWork() {
  const std::shared_ptr<CraftProcess> process = crafts->GetCraftProcess();
  if (process && process->State() == CraftState::Crafting) process->AddWork(1);
}

}  // namespace Corvane::Tarnwick
