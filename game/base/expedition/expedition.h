#pragma once

#include "engine/scene/object.h"
#include "game/base/expedition/expedition_storage.h"

namespace Corvane {
class SignalBus;
namespace Ads {
class IAdvertiser;
}
namespace Shops {
class IShop;
}
}  // namespace Corvane

namespace Corvane::Tarnwick {

class AnalyticsEvents;
class Base;
class CraftableLevel;
class CraftsService;
class DinoSlot;
class DynamicUI;
class GameUI;
class Pawn;
class SamplePath;
class TamedParasaurolophus;
class TasksService;
struct ExpeditionMultiplySignal;

/// Sends a pawn out of the city on the parasaurolophus, for a price, to bring back a package of resources.
/// Only what has been claimed is saved: a restart loses a trip under way, and its price stays paid.
class Expedition : public Component {
 public:
  /// `Leaving` is never entered: the ride out is part of `Preparing`.
  enum class EState {
    Unavailable,
    Available,
    WaitPawn,
    Preparing,
    Leaving,
    Outside,
    Coming,
    WaitClaim,
    WaitLoot
  };

  void Init(const ExpeditionSettings& expeditionSettings, StoragesSave& storagesSave, SignalBus& bus,
            Base& playerBase, CraftsService& crafts, TasksService& tasks, GameUI& ui, DynamicUI& billboards,
            Shops::IShop& gameShop, Ads::IAdvertiser& ads, AnalyticsEvents& events);

  EState State() const { return state; }
  ExpeditionStorage& GetStorage() { return storage; }
  const ExpeditionStorage& GetStorage() const { return storage; }
  Vec3 StoragePosition() const { return storageInteractionPoint->Position(); }
  TamedParasaurolophus& Dino() const;

  /// A pawn has taken the job.
  void AttachPawn(Pawn& pawn);
  /// The pawn has given up, and dismounted: an unfinished trip waits for another. Does nothing after the
  /// trip.
  void DetachPawn();
  /// Out, away and back. The pawn runs it once it is in the saddle.
  Coroutine TripRoutine();

 private:
  struct Package {
    ResourceAmounts resources;
    bool multiplied = false;
  };

  void OnEnable() override;
  void Start() override;
  DinoSlot& Slot() const;

  void BecomeAvailable();
  void OnCraftComplete(const CraftableLevel* level);
  void Offer();
  void Accept();
  void WaitForPawn();
  void OpenCompletedPopup(bool canMultiply);
  Coroutine BuyMultiplier();
  void OnMultiply(const ExpeditionMultiplySignal& signal);
  void Claim();
  void OnStorageChanged();

  Ref<SamplePath> path;
  Ref<Object> storageInteractionPoint;

  const ExpeditionSettings* settings = nullptr;
  SignalBus* signalBus = nullptr;
  Base* base = nullptr;
  CraftsService* craftsService = nullptr;
  TasksService* tasksService = nullptr;
  GameUI* gameUI = nullptr;
  DynamicUI* dynamicUI = nullptr;
  Shops::IShop* shop = nullptr;
  Ads::IAdvertiser* advertiser = nullptr;
  AnalyticsEvents* analytics = nullptr;

  EState state = EState::Unavailable;
  ExpeditionStorage storage;
  /// The share of each storage's capacity that the next package holds.
  float packageFactor = 0;
  Package package;
  Connection dinoTap;

  FIELDS(Expedition, (Component), (path, storageInteractionPoint), ());
};

}  // namespace Corvane::Tarnwick
