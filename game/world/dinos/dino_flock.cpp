/*
 * Takes a flock from guarding through the hunt to the harvest. The end of the `Hunt` creates a
 * `DinoHarvest`, and the end of that opens the lock. The stage is not stored but read from `hunt`,
 * `harvest` and the lock. After a restart, `Awake` gathers the raptors that are left and `Start`
 * brings bodies and blocking into line.
 */
#include "game/world/dinos/dino_flock.h"

#include "game/pawns/tasks/tasks_service.h"
#include "game/world/dinos/raptor.h"
#include "game/world/parts/block.h"
#include "game/world/parts/visuals_controller.h"

namespace Corvane::Tarnwick {

void DinoFlock::Validate() const {
  CheckField(Owner().FindInChildren<Raptor>(), "children", "must include a raptor");
  CheckField(Owner().Find<BlockMaster>(), "BlockMaster", "is needed, even with no targets");
}

void DinoFlock::Awake() {
  const std::vector<Raptor*> all = Owner().FindAllInChildren<Raptor>();
  for (Raptor* raptor : all) {
    if (!raptor->IsCorpseRemoved()) raptors.emplace_back(raptor);
    centerPosition += raptor->Position();
  }
  // Removed raptors count as well, hence `all` and not `raptors`. `Validate` demands at least one,
  // which keeps the divisor above 0.
  centerPosition /= static_cast<float>(all.size());
  SetTappable(!WasHarvested());
}

void DinoFlock::Start() {
  // Left while its last corpse decayed: all that the harvest lacked was its end.
  if (!WasHarvested() && raptors.empty()) {
    Owner().Get<BlockMaster>().UnblockSlaves();
    SetTappable(false);
    OnHarvestFinish();
  }
  for (Raptor* raptor : Owner().FindAllInChildren<Raptor>()) {
    if (WasHarvested() || raptor->IsCorpseRemoved()) raptor->Owner().SetActive(false);
  }
  // Asked again because the first branch may just have ended the harvest, and a finished flock
  // must not block.
  if (!WasHarvested()) Owner().Get<BlockMaster>().ForceBlockSlaves();
}

std::unique_ptr<Interaction> DinoFlock::GetInteraction() {
  return interactions->WithInstrument(Request(WasHunted() || IsBeingHunted()), instrument);
}

OutlineColor DinoFlock::GetColor() const {
  return OutlinerInfoService::WithInstrument(Facts(false, WasHunted() || IsBeingHunted()), instrument);
}

bool DinoFlock::Available() const {
  const bool isGuarded = block && block->IsBlocked();
  return !IsBlockedByZone() && !WasHunted() && !IsBeingHunted() && !isGuarded && instrument.CanOpen();
}

void DinoFlock::CreateTask() { tasks->CreateHuntDinoFlockTask(*this); }

std::shared_ptr<Hunt> DinoFlock::StartHunt() {
  hunt = std::make_shared<Hunt>(raptors, [self = Ref<DinoFlock>(this)] { self->OnHuntFinish(); });
  return hunt;
}

void DinoFlock::OnHuntFinish() {
  Owner().Get<BlockMaster>().UnblockSlaves();
  // Made before the task below, so that the task finds a harvest and `WasHunted` holds.
  harvest = std::make_unique<DinoHarvest>(raptors, [this] { OnHarvestFinish(); });
  SetTappable(false);
  tasks->CreateHarvestDinoTask(*this);
  // This runs inside the hunt's `TryGetNextTarget`, so the hunter's own pointer has to keep the
  // hunt alive until that returns.
  hunt.reset();
}

void DinoFlock::OnHarvestFinish() {
  unlock->SetOpen(true);
  visuals->Set(VisualsState::Final);
}

}  // namespace Corvane::Tarnwick
