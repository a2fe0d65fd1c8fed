#pragma once

#include <memory>

#include "game/pawns/tasks/task.h"

namespace Corvane::Tarnwick {

class Base;
class CraftProcess;
class Expedition;
class Storage;
class TasksService;
class World;

/// Keeps one storage filled, for as long as the scene lasts: from the airdrop, the expedition's loot, the
/// ground, and last an open shelf.
class StorageDeliveryTask : public ATask {
 public:
  StorageDeliveryTask(const CommandsService& commands, Storage& storage, World& world, const Base& base);

 protected:
  /// Asked only while the storage has room.
  virtual AI::CommandPtr OfferHaul(Pawn& pawn) const;

  Ref<Storage> storage;
  const Base& base;

 private:
  int Urgency() const override;
  bool IsDone() const override { return !storage; }
  AI::CommandPtr Offer(Pawn& pawn) const override;

  World& world;
};

/// Looks to the chicken farm before any other source.
class FoodStorageDeliveryTask : public StorageDeliveryTask {
 public:
  using StorageDeliveryTask::StorageDeliveryTask;

 private:
  AI::CommandPtr OfferHaul(Pawn& pawn) const override;
};

/// Gives a pawn who comes from spilling loot one hauling job before its next order. Else a long list of
/// orders would leave the storages empty until the last was done.
class CarryHomeTask : public ATask {
 public:
  CarryHomeTask(const CommandsService& commands, const TasksService& tasks)
      : ATask(commands, TasksPriorities::kCarryHome), tasks(tasks) {}

 private:
  bool IsDone() const override { return false; }
  AI::CommandPtr Offer(Pawn& pawn) const override;

  const TasksService& tasks;
};

/// Has a craft packed and then worked on. While the storages lack part of its recipe it asks for nobody, so
/// that the pawns are free to gather that.
class CraftTask : public ATask {
 public:
  CraftTask(const CommandsService& commands, std::shared_ptr<CraftProcess> process, const Base& base)
      : ATask(commands, TasksPriorities::kCraft), process(std::move(process)), base(base) {}

 private:
  bool IsDone() const override;
  AI::CommandPtr Offer(Pawn& pawn) const override;

  std::shared_ptr<CraftProcess> process;
  const Base& base;
};

class ExpeditionTask : public ATask {
 public:
  ExpeditionTask(const CommandsService& commands, Expedition& expedition);

 private:
  bool IsDone() const override;
  AI::CommandPtr Offer(Pawn& pawn) const override;

  Ref<Expedition> expedition;
};

}  // namespace Corvane::Tarnwick
