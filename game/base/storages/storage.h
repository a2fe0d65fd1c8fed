#pragma once

#include "game/base/parts/base_part.h"
#include "game/foundation/settings/craftable_base_parts.h"
#include "game/saves/savable.h"

namespace Corvane::Tarnwick {

class StoragesSave;
class TasksService;

/// Holds one resource, up to the capacity of its crafted level.
///
/// Units leave by `Claim` (reserved), `Loan` (picked up: off the display and no longer claimed) and
/// `ApplyLoan` (arrived: gone). They come by `ClaimDelivery` (room promised) and `ApplyDelivery`. Only the
/// last step of each changes what is saved, so a load on its way is saved where it came from. Callers keep
/// the quantity between 0 and the capacity.
class Storage : public AGenericBasePart<CraftableStorage>, public ISavable {
 public:
  void Init(StoragesSave& storagesSave, TasksService& tasks);
  void Validate() const override;

  const Resource* GetResource() const { return resource; }
  Vec3 InteractionPoint() const { return Position(); }

  /// 0 until it is crafted.
  int Capacity() const { return IsCrafted() ? LastCraftedLevel()->capacity : 0; }
  /// Includes what is claimed or on loan.
  int Quantity() const { return containedQuantity; }
  int DisplayQuantity() const { return displayQuantity; }
  int UnclaimedQuantity() const { return containedQuantity - claimedQuantity; }
  /// What the running craft will not come for. Anything else that costs this resource is paid from these.
  int SpendableQuantity() const;
  int DeliveringQuantity() const { return deliveringQuantity; }
  int Deficit() const { return Capacity() - containedQuantity; }
  /// Room that no haul has been promised. It may be negative.
  int DeliveryDeficit() const { return Deficit() - deliveringQuantity; }

  void Claim(int quantity) { claimedQuantity += quantity; }
  void Loan(int quantity);
  void ApplyLoan(int quantity) { containedQuantity -= quantity; }
  /// Gives back a claim that was never picked up.
  void CancelClaim(int quantity) { claimedQuantity -= quantity; }
  /// Gives back what was picked up; nothing remains claimed.
  void CancelLoan(int quantity) { AddItemsModels(quantity); }

  void ClaimDelivery(int quantity) { deliveringQuantity += quantity; }
  void ApplyDelivery(int quantity);
  void CancelDelivery(int quantity) { deliveringQuantity -= quantity; }

  void Add(int quantity);
  void Remove(int quantity) { Add(-quantity); }
  /// Change the display alone.
  void AddItemsModels(int quantity);
  void RemoveItemsModels(int quantity) { AddItemsModels(-quantity); }

  void Save() override;

  Event<> DisplayQuantityChangeEvent;
  /// `SpendableQuantity` may have changed.
  Event<> SpendableQuantityChangeEvent;

 private:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override { Save(); }
  void OnUpgrade() override;
  void UpdateItems();

  const Resource* resource = nullptr;

  StoragesSave* save = nullptr;
  TasksService* tasksService = nullptr;
  int containedQuantity = 0;
  int displayQuantity = 0;
  int claimedQuantity = 0;
  int deliveringQuantity = 0;
  bool hasDeliveryTask = false;

  FIELDS(Storage, (AGenericBasePart), (resource), ());
};

}  // namespace Corvane::Tarnwick
