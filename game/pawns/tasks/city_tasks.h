#pragma once

#include <limits>

#include "game/pawns/tasks/task.h"
#include "game/world/dinos/dino_flock.h"
#include "game/world/dinos/dino_hunted.h"
#include "game/world/objects/building.h"
#include "game/world/objects/key_resource_container.h"
#include "game/world/objects/locked_shelf.h"
#include "game/world/objects/meta_container.h"
#include "game/world/objects/obstacle.h"
#include "game/world/objects/pile.h"

namespace Corvane::Tarnwick {

class Base;

/// Work on one thing in the city. It is done when that is open, or gone.
template <class TTarget, int kPriority = TasksPriorities::kDefault>
class ATargetTask : public ATask {
 public:
  ATargetTask(const CommandsService& commands, TTarget& target, const Base& base)
      : ATask(commands, kPriority), target(target), base(base) {}

 protected:
  bool IsDone() const override { return !target || target->IsOpen(); }

  Ref<TTarget> target;
  const Base& base;
};

/// Takes every pawn who can get the equipment, whatever the vacancies say.
class PileScavengeTask : public ATargetTask<Pile, TasksPriorities::kPile> {
 public:
  using ATargetTask::ATargetTask;

 private:
  bool SpillsLoot() const override { return true; }
  AI::CommandPtr Offer(Pawn& pawn) const override;
  AI::CommandPtr OfferWithInstrument(Pawn& pawn) const override;
};

class UnlockShelfTask : public ATargetTask<LockedShelf> {
 public:
  using ATargetTask::ATargetTask;

 private:
  AI::CommandPtr Offer(Pawn& pawn) const override;
  AI::CommandPtr OfferWithInstrument(Pawn& pawn) const override;
};

class OpenBuildingTask : public ATargetTask<Building> {
 public:
  using ATargetTask::ATargetTask;

 private:
  AI::CommandPtr Offer(Pawn& pawn) const override;
  AI::CommandPtr OfferWithInstrument(Pawn& pawn) const override;
};

class OpenObstacleTask : public ATargetTask<Obstacle> {
 public:
  using ATargetTask::ATargetTask;

 private:
  AI::CommandPtr Offer(Pawn& pawn) const override;
};

class PickupKeyTask : public ATargetTask<KeyResourceContainer> {
 public:
  using ATargetTask::ATargetTask;

 private:
  AI::CommandPtr Offer(Pawn& pawn) const override;
};

/// No command picks up a meta item yet.
class PickupMetaItem : public ATargetTask<MetaContainer> {
 public:
  using ATargetTask::ATargetTask;

 private:
  AI::CommandPtr Offer(Pawn&) const override { return nullptr; }
};

/// Its command does nothing yet, so it ranks last, where it keeps no pawn from real work.
class HuntDinoTask : public ATargetTask<DinoHunted> {
 public:
  using ATargetTask::ATargetTask;
  int InstancePriority() const override { return std::numeric_limits<int>::min(); }

 private:
  AI::CommandPtr Offer(Pawn& pawn) const override;
};

/// Done with the fight; the flock is open only after the harvest.
class HuntDinoFlockTask : public ATargetTask<DinoFlock> {
 public:
  using ATargetTask::ATargetTask;

 private:
  bool IsDone() const override;
  AI::CommandPtr Offer(Pawn& pawn) const override;
};

class HarvestDinoTask : public ATargetTask<DinoFlock, TasksPriorities::kHarvest> {
 public:
  using ATargetTask::ATargetTask;

 private:
  bool SpillsLoot() const override { return true; }
  AI::CommandPtr Offer(Pawn& pawn) const override;
};

}  // namespace Corvane::Tarnwick
