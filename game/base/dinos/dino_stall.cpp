/*
 * Keeps the egg count and decides which eggs and dinosaurs are seen. Init reads the count, Awake
 * fills the slots with hidden dinosaurs, and Start shows those already crafted. Later ones appear
 * through CraftCompleteEvent, and Save stores the count.
 */
#include "game/base/dinos/dino_stall.h"

#include "engine/tween/tweens.h"
#include "game/base/crafting/crafts_service.h"
#include "game/foundation/settings/craftable_dinos.h"
#include "game/foundation/tools/flourish.h"
#include "game/saves/storages_save.h"

namespace Corvane::Tarnwick {

void DinoStall::Init(const ResourcesCollection& collection, const TamedDinoFactory& factory,
                     StoragesSave& save) {
  resourcesCollection = &collection;
  tamedDinoFactory = &factory;
  storagesSave = &save;
  eggQuantity = save.GetResourceQuantity(collection.EggResource());
}

void DinoStall::Awake() {
  AGenericBasePart::Awake();
  eggOriginRotation = eggModel->LocalRotation();
  eggModel->SetActive(eggQuantity > 0);
  for (DinoSlot& slot : dinoSlots) slot.Load(*tamedDinoFactory);
}

void DinoStall::OnEnable() {
  AGenericBasePart::OnEnable();
  whileEnabled += craftsService->CraftCompleteEvent.Subscribe(this, &DinoStall::ShowHatchedDino);
}

void DinoStall::Start() {
  // Init set the count without raising the event, so a loaded count is announced here.
  if (eggQuantity > 0) EggQuantityChangedEvent.Raise(eggQuantity);
  if (!IsCrafted()) return;

  for (DinoSlot& slot : dinoSlots) {
    if (craftsService->GetLastCraftedLevel(slot.CraftableDino())) slot.Show();
  }
  InvokeLevelCrafted();
}

void DinoStall::ShowHatchedDino(const CraftableLevel* level) {
  DinoSlot* slot = GetDinoSlot(level->Craftable());
  // The event comes for every finished craft, also for things that have no slot.
  if (!slot) return;
  hatchFlourish->Play();
  // One that has only grown a level is on show already, and may be out with a rider.
  if (level->LevelIndex() == 0) slot->Hatch();
}

DinoSlot* DinoStall::GetDinoSlot(const ACraftable* craftableDino) {
  for (DinoSlot& slot : dinoSlots) {
    if (slot.CraftableDino() == craftableDino) return &slot;
  }
  return nullptr;
}

void DinoStall::RemoveEgg() {
  if (eggQuantity > 0) SetEggQuantity(eggQuantity - 1);
}

void DinoStall::SetEggQuantity(int quantity) {
  eggQuantity = quantity;
  eggModel->SetActive(quantity > 0);
  EggQuantityChangedEvent.Raise(quantity);
}

void DinoStall::SetEggIncubationAnimation(bool shaking) {
  eggShaking.Kill();
  // The shake is killed first, or it could turn the model again. Killed halfway it may leave a
  // tilt, so each shake starts from the rotation kept in Awake.
  eggModel->SetLocalRotation(eggOriginRotation);
  // Independent of the count: taking the last egg sets it to 0 and hides the model, and this shows
  // it again while it incubates.
  eggModel->SetActive(shaking);
  if (!shaking) return;

  // One loop is a shake each way with a pause after each: shakes of 1 second and pauses of 2 make
  // 6 seconds.
  eggShaking = Sequence(*this)
                   .Append(Tweens::PunchRotation(*eggModel, eggShake, eggShakeDuration, eggShakeVibrato))
                   .AppendInterval(eggShakeInterval)
                   .Append(Tweens::PunchRotation(*eggModel, -eggShake, eggShakeDuration, eggShakeVibrato))
                   .AppendInterval(eggShakeInterval)
                   .SetLoops(Tween::kForever);
}

void DinoStall::Save() { storagesSave->SetResourceQuantity(resourcesCollection->EggResource(), eggQuantity); }

}  // namespace Corvane::Tarnwick
