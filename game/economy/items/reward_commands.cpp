/*
 * Turns each reward signal into a call on the service that grants it. `ACommand` keeps the signal
 * and the service handed to `Init`, and `Run` in a subclass picks the service method and the
 * signal fields to pass. `BindRewardCommands` ties signal types to commands, so a new reward
 * signal needs both a command and a binding.
 */
#include "game/economy/items/reward_commands.h"

#include "framework/core/commands/signal_commands.h"
#include "game/base/airdrops/airdrop_service.h"
#include "game/foundation/signals.h"
#include "game/pawns/boosters/reinforcement.h"
#include "game/pawns/boosters/speed_up.h"
#include "game/pawns/pawns_service.h"
#include "game/saves/nasty_saver.h"

namespace Corvane::Tarnwick {
namespace {

/// A command that hands the `Signal` which started it to a `Service`.
template <class Signal, class Service>
class ACommand : public LockableCommand {
 public:
  void Init(const Signal& fired, Service& grantor) {
    // Only the address is kept, so the signal must still exist when `Run` reads it.
    signal = &fired;
    service = &grantor;
  }

 protected:
  const Signal* signal = nullptr;
  Service* service = nullptr;
};

class RewardSkinCommand : public ACommand<RewardSkinSignal, PawnsService> {
  void Run() override { service->SpawnPaidPawn(signal->skin); }
};

class RewardSkinsRecoveryCommand : public ACommand<RewardSkinsRecoverySignal, PawnsService> {
 public:
  // Hides the `Init` of the base, so it has to call that one itself; otherwise `signal` and
  // `service` would stay null.
  void Init(const RewardSkinsRecoverySignal& fired, PawnsService& pawns, NastySaver& sceneSaver) {
    ACommand::Init(fired, pawns);
    saver = &sceneSaver;
  }

 private:
  void Run() override {
    service->RecoverPaidPawns(signal->skins);
    // `ReinstallEventsInterceptor` gives up its list when it fires, so these skins arrive only
    // once. Saving after the recovery, not before, lets the save include them.
    saver->ForceSave("RewardSkinsRecoveryCommand");
  }

  NastySaver* saver = nullptr;
};

class RewardSuppliesCommand : public ACommand<RewardSuppliesSignal, AirdropService> {
  void Run() override { service->RewardSupplies(signal->item, signal->boxQuantity); }
};

class RewardAdSuppliesCommand : public ACommand<RewardAdSuppliesSignal, AirdropService> {
  void Run() override { service->RewardAdSupply(); }
};

class RewardReinforcementCommand : public ACommand<RewardReinforcementSignal, Reinforcement> {
  void Run() override { service->Summon(); }
};

class RewardSpeedupCommand : public ACommand<RewardSpeedupSignal, SpeedUp> {
  void Run() override { service->Enable(); }
};

}  // namespace

void BindRewardCommands(Container& container) {
  BindSignalToCommand<RewardSuppliesSignal>(container).To<RewardSuppliesCommand>();
  BindSignalToCommand<RewardAdSuppliesSignal>(container).To<RewardAdSuppliesCommand>();
  BindSignalToCommand<RewardSkinSignal>(container).To<RewardSkinCommand>();
  BindSignalToCommand<RewardSkinsRecoverySignal>(container).To<RewardSkinsRecoveryCommand>();
  BindSignalToCommand<RewardReinforcementSignal>(container).To<RewardReinforcementCommand>();
  BindSignalToCommand<RewardSpeedupSignal>(container).To<RewardSpeedupCommand>();
}

}  // namespace Corvane::Tarnwick
