/*
 * Counts the units of one resource and keeps the visible stack in step with them. The stored and
 * displayed counts start equal from the save, then part while a load is being carried. Changes to
 * the display end in UpdateItems, which tells listeners and redraws the model of the current
 * level. Init has to run before Start, which may create the delivery task through the service
 * given there.
 */
#include "game/base/storages/storage.h"

#include "game/base/crafting/crafts_service.h"
#include "game/base/parts/upgradable_model.h"
#include "game/base/storages/storage_model.h"
#include "game/pawns/tasks/tasks_service.h"
#include "game/saves/storages_save.h"

namespace Corvane::Tarnwick {

void Storage::Init(StoragesSave& storagesSave, TasksService& tasks) {
  save = &storagesSave;
  tasksService = &tasks;
  // Loaded before anything can ask for a save, which would write a zero over the count.
  containedQuantity = displayQuantity = save->GetResourceQuantity(resource);
}

void Storage::Validate() const {
  AGenericBasePart::Validate();
  // Checks the models of all levels up front, because UpdateItems expects a StorageModel on
  // whichever one is current.
  for (const Ref<Object>& model : upgradableModel->Models()) {
    CheckField(model->Find<StorageModel>(), "upgradableModel", model->name + " has no StorageModel");
  }
}

int Storage::SpendableQuantity() const {
  // With 3 units held and 5 owed to the craft, nothing is spendable, rather than -2.
  return std::max(containedQuantity - craftsService->GetOwedQuantity(resource), 0);
}

void Storage::Loan(int quantity) {
  claimedQuantity -= quantity;
  RemoveItemsModels(quantity);
}

void Storage::ApplyDelivery(int quantity) {
  // The promise is released before Add raises its events, so listeners do not see the same units
  // counted as both stored and still coming.
  deliveringQuantity -= quantity;
  Add(quantity);
}

void Storage::Add(int quantity) {
  containedQuantity += quantity;
  AddItemsModels(quantity);
  SpendableQuantityChangeEvent.Raise();
}

void Storage::AddItemsModels(int quantity) {
  displayQuantity += quantity;
  UpdateItems();
}

void Storage::Save() { save->SetResourceQuantity(resource, containedQuantity); }

void Storage::OnEnable() {
  AGenericBasePart::OnEnable();
  // A new craft changes the owed quantity, and so the spendable one, without any unit moving here.
  whileEnabled +=
      craftsService->CreateProcessEvent.Subscribe([this] { SpendableQuantityChangeEvent.Raise(); });
}

void Storage::Start() {
  if (IsCrafted()) OnUpgrade();
  InvokeLevelCrafted();
}

void Storage::OnUpgrade() {
  // Runs at the start for a crafted storage and again on upgrades; the flag keeps it to one
  // delivery task.
  if (!std::exchange(hasDeliveryTask, true)) tasksService->CreateStorageDeliveryTask(*this);
  UpdateItems();
}

void Storage::UpdateItems() {
  DisplayQuantityChangeEvent.Raise();
  if (Object* model = upgradableModel->CurrentModel())
    model->Get<StorageModel>().Display(*resource, displayQuantity);
}

}  // namespace Corvane::Tarnwick
