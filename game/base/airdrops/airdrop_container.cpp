/*
 * Takes a drop from registration to contents, and keeps the stack of boxes in step with the weight
 * that is left. `RegisterDrop` only adds to the totals in progress; `Drop` copies them, plays the
 * fall and hands the copy to `Land`, which moves it over to boxes and contents. Hauling then takes
 * boxes from the top of the stack. `Init` comes first, since the other methods work on the save
 * that it stores.
 */
#include "game/base/airdrops/airdrop_container.h"

#include "engine/core/log.h"
#include "engine/particles/particle_effect.h"
#include "game/base/airdrops/box_drop_animation.h"
#include "game/base/airdrops/counted_visuals.h"
#include "game/base/base.h"
#include "game/base/storages/storage.h"
#include "game/saves/airdrop_container_save.h"
#include "game/ui/billboards/dynamic_ui.h"

namespace Corvane::Tarnwick {

namespace {

/// More than any game has in one drop. They bound what a damaged save can ask for.
constexpr int kMostBoxes = 1'000;
constexpr int kMostWeight = 100'000'000;

template <class QuantityOf>
int WeightOf(const ResourceAmounts& amounts, QuantityOf quantityOf) {
  // Summed in 64 bits, so that large quantities do not overflow before the sum is cut to
  // `kMostWeight`.
  int64_t weight = 0;
  for (const auto& [resource, quantity] : amounts) weight += int64_t{resource->weight} * quantityOf(resource);
  return static_cast<int>(std::min<int64_t>(weight, kMostWeight));
}

}  // namespace

void AirdropContainerResources::Load(const Base& base, AirdropContainerSave& save) {
  std::vector<const Resource*> stored;
  for (const Ref<Storage>& storage : base.Storages()) stored.push_back(storage->GetResource());
  Attach(save.containerResources, stored);
}

int AirdropContainerResources::AvailableWeight() const {
  return WeightOf(Contents(),
                  [&](const Resource* resource) { return Count(resource, /*includeClaimed=*/false); });
}

void AirdropContainer::Init(AirdropContainerSave& containerSave, Base& base, DynamicUI& billboards) {
  save = &containerSave;
  dynamicUI = &billboards;
  resources.Load(base, containerSave);
  whileAlive += resources.ResourcesDecreasedEvent.Subscribe(this, &AirdropContainer::RemoveEmptiedBox);

  const int boxCount = std::clamp(save->inProgressBoxCount, 0, kMostBoxes);
  const auto isImpossible = [](int weight) { return weight <= 0 || weight > kMostWeight; };
  // The erasing stands left of the `||` so that it runs in every case; on the right, a wrong box
  // count would skip it.
  if (std::erase_if(save->airdropBoxes, isImpossible) > 0 || boxCount != save->inProgressBoxCount) {
    Log::Error("The save holds impossible airdrop boxes, which are dropped");
  }
  save->inProgressBoxCount = boxCount;
}

void AirdropContainer::Start() {
  if (IsDropInProgress()) Land(save->inProgressResources, save->inProgressBoxCount);
  RefreshVisuals();
  dynamicUI->CreateAirdropBillboard(resources, LootPosition());
}

int AirdropContainer::BoxCount() const { return static_cast<int>(save->airdropBoxes.size()); }

bool AirdropContainer::IsDropInProgress() const {
  // Either part is enough: a drop may have boxes but no resources, or the other way round.
  return save->inProgressBoxCount > 0 || !save->inProgressResources.empty();
}

void AirdropContainer::RegisterDrop(const ResourceAmounts& drop, int boxCount) {
  save->inProgressBoxCount += boxCount;
  for (const auto& [resource, quantity] : drop) save->inProgressResources[resource] += quantity;
}

Coroutine AirdropContainer::Drop() {
  co_await WaitUntil([this] { return !isFalling; });
  // Of two calls that waited for the same fall, the first takes all that is registered and the
  // second may find nothing left.
  if (!IsDropInProgress()) co_return;

  // Copied because `RegisterDrop` may add to the save during the fall. If 50 are falling and 20
  // more are registered, `Land` subtracts 50 and leaves 20 for the next call.
  const ResourceAmounts drop = save->inProgressResources;
  const int boxCount = save->inProgressBoxCount;
  isFalling = true;
  boxVisuals->Refresh(boxCount);
  co_await PlaySetPiece(animation);
  isFalling = false;

  Land(drop, boxCount);
  fallVFX->Play();
  RefreshVisuals();
}

// `drop` is taken by value because `Start` passes the very map in the save from which the loop
// removes entries.
void AirdropContainer::Land(ResourceAmounts drop, int boxCount) {
  save->inProgressBoxCount -= boxCount;
  for (const auto& [resource, quantity] : drop) {
    // An entry left at 0 would keep `IsDropInProgress` true for good.
    if ((save->inProgressResources[resource] -= quantity) == 0) save->inProgressResources.Remove(resource);
  }
  // Contents registered without a box still get one.
  AddBoxes(WeightOf(drop, [&](const Resource* resource) { return drop.Get(resource); }),
           std::max(boxCount, 1));
  resources.AddDrop(drop);
}

// A box is kept as the weight of the stack up to and including it, so one of no weight is none.
void AirdropContainer::AddBoxes(int weight, int boxCount) {
  std::set<int>& boxes = save->airdropBoxes;
  const int below = boxes.empty() ? 0 : *boxes.rbegin();
  for (int box = 1; box <= boxCount; ++box) {
    // The last box takes the full weight, so rounding loses nothing. A weight of 100 in 3 boxes on
    // a stack of 50 gives 83, 116 and 150.
    const int stacked = box == boxCount ? weight : weight / boxCount * box;
    if (stacked > 0) boxes.insert(below + stacked);
  }
}

void AirdropContainer::RemoveEmptiedBox() {
  std::set<int>& boxes = save->airdropBoxes;
  if (resources.IsEmpty()) {
    // No haul is left to take away those that remain.
    boxes.clear();
  } else if (!boxes.empty() && *boxes.rbegin() >= resources.AvailableWeight() + *boxes.begin()) {
    boxes.erase(std::prev(boxes.end()));
  }
  RefreshVisuals();
}

void AirdropContainer::RefreshVisuals() { Owner().Get<CountedVisuals>().Refresh(BoxCount()); }

}  // namespace Corvane::Tarnwick
