#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/pawns/commands/command.h"
#include "game/pawns/reservations/claims.h"

namespace Corvane::Tarnwick {

class AirdropContainer;
class ChickenFarm;
class Expedition;
class LockedShelf;
class World;

/// A leg of another command: brings the load to the storage that has promised room for it.
class DeliveryCommand : public APawnCommand {
 public:
  DeliveryCommand(Pawn& pawn, Delivery& delivery) : APawnCommand(pawn), delivery(delivery) {}

 private:
  Coroutine Routine() override;

  Delivery& delivery;
};

/// A leg of another command: takes one free pickable off the ground.
class PickupCommand : public APawnCommand {
 public:
  PickupCommand(Pawn& pawn, Pickable& pickable, PickableBasket& basket);

 private:
  Coroutine Routine() override;

  Ref<Pickable> pickable;
  PickableBasket& basket;
};

/// Gathers pickables, always the nearest, until the pawn or the storage has no more room, and delivers them.
/// They leave the world in the step in which the storage gains them.
class StorageDeliveryCommand : public APawnCommand {
 public:
  StorageDeliveryCommand(Pawn& pawn, Storage& storage, World& world)
      : APawnCommand(pawn), delivery(storage), world(world) {}

 private:
  Coroutine Routine() override;

  Delivery delivery;
  World& world;
  PickableBasket basket;
};

/// Hauls one load from a source to a storage: as much as the pawn carries, the source has and the storage
/// takes. It leaves the source in the step in which the storage gains it.
class ALootSourceCommand : public APawnCommand {
 public:
  void OnAssign() override;

 protected:
  /// `source` is a part of `site`, and is reached from `point`.
  ALootSourceCommand(Pawn& pawn, const Component& site, KeyedSource& source, Vec3 point, Storage& storage);

 private:
  Coroutine Routine() override;

  Ref<const Component> site;
  KeyedSource& source;
  Vec3 point;
  Delivery delivery;
  std::optional<Withdrawal> load;
};

class LootAirdropCommand : public ALootSourceCommand {
 public:
  LootAirdropCommand(Pawn& pawn, AirdropContainer& container, Storage& storage);
};

class LootExpeditionCommand : public ALootSourceCommand {
 public:
  LootExpeditionCommand(Pawn& pawn, Expedition& expedition, Storage& storage);
};

class LootChickenFarmCommand : public ALootSourceCommand {
 public:
  LootChickenFarmCommand(Pawn& pawn, ChickenFarm& farm, Storage& storage);
};

/// Turns one resource out of an open shelf onto the ground, portion by portion, until none is left or the
/// player has other work for the pawn.
class LootShelfCommand : public APawnCommand {
 public:
  LootShelfCommand(Pawn& pawn, LockedShelf& shelf, const Resource* resource, World& world);

  void OnAssign() override { ClaimPortion(); }

 private:
  bool IsMoot() const override { return !shelf; }
  Coroutine Routine() override;

  void ClaimPortion();
  Coroutine LootPortion();

  Ref<LockedShelf> shelf;
  const Resource* resource;
  World& world;
  int lootQuantity = 0;
  Reservation portion;
};

}  // namespace Corvane::Tarnwick
