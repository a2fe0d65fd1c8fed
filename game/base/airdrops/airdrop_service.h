#pragma once

#include <optional>

#include "engine/inject/hooks.h"
#include "engine/scene/coroutine.h"
#include "game/foundation/settings/resource_amounts.h"

namespace Corvane::Tarnwick {

class AirdropContainer;
class AirdropPopup;
class AirdropRestrictionsService;
class AirdropSettings;
class Airplane;
class Base;
class IAirdropScheduler;
class ResourceDropItem;
class RoutineService;

/// Sends the airplane over from time to time, offers a drop when it is tapped, and has it deliver what was
/// paid for. Either the airplane flies or the one schedule runs, never both.
class AirdropService : public IInitializable {
 public:
  void Init(AirdropPopup& airdropPopup, Airplane& plane, IAirdropScheduler& airdropScheduler,
            const AirdropSettings& airdropSettings, AirdropContainer& airdropContainer, Base& playerBase,
            RoutineService& routines, AirdropRestrictionsService& restrictionsService);
  void Initialize() override;

  void OnAirplaneClick();
  /// Delivers the drop on offer, or a new one when there is none.
  void RewardAdSupply();
  void RewardSupplies(const ResourceDropItem* shopItem, int boxQuantity);
  void DEBUG_LaunchAirplane();

 private:
  struct ResourcesGenerator {
    /// Holds only what has a crafted storage.
    ResourceAmounts GenerateAirdrop() const;
    /// Empty for an item that the settings do not list.
    ResourceAmounts GenerateSupplydrop(const ResourceDropItem* shopItem) const;

    const Base* base = nullptr;
    const AirdropSettings* settings = nullptr;
  };

  void Deliver(const ResourceAmounts& drop, int boxQuantity);
  void RestartSchedule();
  Coroutine Schedule();

  AirdropPopup* popup = nullptr;
  Airplane* airplane = nullptr;
  IAirdropScheduler* scheduler = nullptr;
  AirdropContainer* container = nullptr;
  RoutineService* routineService = nullptr;
  AirdropRestrictionsService* restrictions = nullptr;

  ResourcesGenerator dropGenerator;
  std::optional<ResourceAmounts> activeDrop;
  RoutineHandle schedule;
  Connections connections;
};

}  // namespace Corvane::Tarnwick
