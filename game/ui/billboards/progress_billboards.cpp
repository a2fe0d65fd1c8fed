/*
 * Shows job progress above the things being worked on. A work receiver is polled every late frame,
 * while a craft process pushes its changes through events. The craft billboard has two faces, a
 * resource list while packing and a work bar otherwise, and UpdateState switches between them.
 * Initialize has to run before either billboard has anything to show.
 */
#include "game/ui/billboards/progress_billboards.h"

#include "framework/core/localization/localized_text.h"
#include "game/base/crafting/craft_process.h"
#include "game/foundation/settings/craftable_dinos.h"
#include "game/ui/widgets/percent_bar.h"
#include "game/ui/widgets/resource_element.h"
#include "game/ui/widgets/resource_list.h"
#include "game/ui/widgets/slider.h"
#include "game/world/parts/work_receiver.h"

namespace Corvane::Tarnwick {

void WorkReceiverBillboard::Initialize(WorkReceiver& receiver) {
  workReceiver = receiver;
  // Gives the bar a definite value until the first LateUpdate replaces it.
  bar->SetProgress(0);
  whileEnabled += receiver.WorkCompleteEvent.Subscribe(this, &WorkReceiverBillboard::Close);
}

void WorkReceiverBillboard::LateUpdate() {
  // Completion also arrives by event; the poll covers a receiver that has gone and so can no
  // longer send one.
  if (workReceiver && !workReceiver->IsComplete()) {
    bar->SetProgress(1 - workReceiver->PercentCompleted());
  } else {
    Close();
  }
}

void CraftProcessBillboard::Initialize(CraftProcess& process) {
  craftProcess = &process;
  const bool isDino = dynamic_cast<const ACraftableDino*>(process.GetCraftableLevel()->Craftable());
  workName->SetKey(isDino ? "Incubation" : "Crafting");

  whileEnabled += process.UpdateResourcesEvent.Subscribe(this, &CraftProcessBillboard::UpdateResources);
  whileEnabled += process.UpdateWorkEvent.Subscribe(this, &CraftProcessBillboard::UpdateWork);
  whileEnabled += process.UpdateCraftStateEvent.Subscribe(this, &CraftProcessBillboard::UpdateState);
  whileEnabled += process.CompleteEvent.Subscribe(this, &CraftProcessBillboard::Close);
  // The events report later changes only, so the state the process is already in is drawn here.
  UpdateState();
}

void CraftProcessBillboard::UpdateState() {
  const bool isPacking = craftProcess->State() == CraftState::Packing;
  resourcesView->Owner().SetActive(isPacking);
  workView->SetActive(!isPacking);
  if (isPacking) {
    UpdateResources();
  } else {
    UpdateWork();
  }
}

void CraftProcessBillboard::UpdateResources() {
  for (const CraftProcess::RepositoryEntry& entry : craftProcess->Repository()) {
    ResourceElement& row = resourcesView->RowOf(*entry.resource);
    row.UpdateResource(entry.deliveredQuantity, entry.Completed() ? completedResourceColor : resourceColor);
    // The cast comes before the division to keep the fraction: 3 delivered of 4 requested gives
    // 0.75.
    row.GetSlider()->SetValue(static_cast<float>(entry.deliveredQuantity) / entry.requestedQuantity);
  }
}

void CraftProcessBillboard::UpdateWork() { bar->SetProgress(craftProcess->ProgressWork()); }

}  // namespace Corvane::Tarnwick
