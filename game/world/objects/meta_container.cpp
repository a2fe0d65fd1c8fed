/*
 * Holds a single item that is picked up through a claim: Claim issues the token, Loan opens the
 * look, and ApplyLoan marks the item as gone for good. The saved flag behind IsOpen then stops
 * further taps and removes the outline.
 */
#include "game/world/objects/meta_container.h"

#include "game/pawns/tasks/tasks_service.h"
#include "game/world/parts/visuals_controller.h"

namespace Corvane::Tarnwick {

void MetaContainer::Init(EnvironmentSave& save) { isPickedUp = save.IsOpenIdBool(id); }

std::unique_ptr<Interaction> MetaContainer::GetInteraction() {
  InteractionRequest request = Request(IsOpen() || isBlockedByBuilding || isDelivering);
  // With the wrapper and the event cleared, an accepted tap runs only the task factory: it is not
  // passed through WrapWithTaskIssued.
  request.taskFactoryWrapper = nullptr;
  request.clickedEvent = nullptr;
  return interactions->NoCost(request);
}

OutlineColor MetaContainer::GetColor() const {
  return OutlinerInfoService::Any(Facts(isBlockedByBuilding, IsOpen()));
}

void MetaContainer::CreateTask() { tasks->CreatePickupMetaItemTask(*this); }

void MetaContainer::Loan(const Promise<Resource>& claim) {
  claim.AssertSelf(resource, 1);
  visuals->Set(VisualsState::Open);
}

void MetaContainer::ApplyLoan(const Promise<Resource>& claim) {
  claim.AssertSelf(resource, 1);
  isPickedUp.Set(true);
  visuals->Set(VisualsState::Final);
}

}  // namespace Corvane::Tarnwick
