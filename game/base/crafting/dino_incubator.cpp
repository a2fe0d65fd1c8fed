/*
 * Takes a craft to its end without pawns. StartIncubation fills the recipe at once if the craft is
 * still packing, then a routine that shares ownership of the process adds work at intervals until
 * the state leaves Crafting.
 */
#include "game/base/crafting/dino_incubator.h"

#include "game/base/base.h"
#include "game/base/crafting/craft_process.h"
#include "game/base/dinos/dino_stall.h"
#include "game/foundation/settings/craft_settings.h"
#include "game/foundation/settings/resources_collection.h"

namespace Corvane::Tarnwick {

void DinoIncubator::Init(const CraftSettings& settings, Base& playerBase,
                         const ResourcesCollection& collection) {
  craftSettings = &settings;
  base = &playerBase;
  resourcesCollection = &collection;
}

void DinoIncubator::StartIncubation(std::shared_ptr<CraftProcess> process) {
  // Comes before the routine, whose loop would end at once on a process that is still packing.
  if (process->State() == CraftState::Packing) Pack(*process);
  incubation.Stop();
  incubation = StartRoutine(Incubate(std::move(process)));
}

void DinoIncubator::Pack(CraftProcess& process) {
  for (const CraftProcess::RepositoryEntry& entry : process.Repository()) {
    process.AddResource(entry.resource, entry.DeliveryLeftQuantity());
  }
  if (process.FindEntry(resourcesCollection->EggResource())) base->GetDinoStall().RemoveEgg();
}

Coroutine DinoIncubator::Incubate(std::shared_ptr<CraftProcess> process) {
  base->GetDinoStall().SetEggIncubationAnimation(true);
  while (process->State() == CraftState::Crafting) {
    co_await WaitSeconds(craftSettings->dinoIncubationInterval);
    // With an interval of 0.5 and a speed of 10 each step adds 0.05, so a greater speed value
    // means a longer incubation.
    process->AddWork(craftSettings->dinoIncubationInterval / craftSettings->dinoIncubationSpeed);
  }
  base->GetDinoStall().SetEggIncubationAnimation(false);
}

}  // namespace Corvane::Tarnwick
