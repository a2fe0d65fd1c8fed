/*
 * Drives scavenging, resource containers and billboards by hand, through the same services and
 * parts that the scene refers to. Some methods only write to the log; the others change the state
 * of a container or a job.
 */
#include "debug/testers/world_testers.h"

#include "engine/core/log.h"
#include "game/pawns/tasks/tasks_service.h"
#include "game/ui/billboards/dynamic_ui.h"
#include "game/world/parts/unlock_behaviour.h"

namespace Corvane::Tarnwick {

void DemoCommandsTester::Scavenge(Pile& pile) { tasks->CreatePileScavengeTask(pile); }

void ResourceContainerTest::CountAvailable() { Log::Info("{}", Entry().AvailableCount()); }

void ResourceContainerTest::Print() {
  for (const auto& entry : container->AllResources()) Log::Info("{}", entry.ToString());
}

void ResourceContainerTest::Validate() const {
  CheckField(!container->AllResources().empty(), "container", "must have an entry");
}

const ResourceContainer::ContainerEntry& ResourceContainerTest::Entry() const {
  const auto& entries = container->AllResources();
  // With three entries, an id of 7 picks the last and -1 the first. An empty list would leave no
  // valid range to clamp to, hence the check in `Validate`.
  return entries[std::clamp<ptrdiff_t>(id, 0, std::ssize(entries) - 1)];
}

void TestUI::CreateLootBillboard() { dynamicUI->CreateLootProcess(*unlockBehaviour); }

void TestUI::CreateUnpackBillboard() { dynamicUI->CreateUnpackProcess(*resourceContainer); }

void TestUI::AddLootWork() {
  WorkReceiver& receiver = unlockBehaviour->Work();
  // The work is added under a claimed vacancy, which is given back afterwards so that repeated
  // calls do not use up the places.
  const Promise<WorkReceiver> vacancy = receiver.ClaimVacancy();
  receiver.AddWork(vacancy, work);
  receiver.UnclaimVacancy(vacancy);
}

void TestUI::UnpackOne(size_t index) {
  const auto& entry = resourceContainer->AllResources().at(index);
  // An entry with nothing available is left untouched.
  if (entry.AvailableCount() <= 0) return;
  resourceContainer->Claim(entry.GetResource(), 1);
  resourceContainer->Loan(entry.GetResource(), 1);
  resourceContainer->ApplyLoan(entry.GetResource(), 1);
}

}  // namespace Corvane::Tarnwick
