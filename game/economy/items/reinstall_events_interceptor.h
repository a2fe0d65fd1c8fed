#pragma once

#include "engine/inject/signal_bus.h"
#include "framework/core/flow/app_signals.h"
#include "game/foundation/signals.h"

namespace Corvane::Tarnwick {

/// Holds the skins granted before there is a game scene, and hands them over once when it has loaded.
class ReinstallEventsInterceptor {
 public:
  void Init(SignalBus& bus) {
    signalBus = &bus;
    untilLoaded += bus.Subscribe<RewardSkinSignal>(
        [this](const RewardSkinSignal& reward) { skins.push_back(reward.skin); });
    untilLoaded += bus.Subscribe<GameSceneLoaded>(this, &ReinstallEventsInterceptor::OnGameSceneLoaded);
  }

 private:
  void OnGameSceneLoaded() {
    untilLoaded.Clear();
    if (!skins.empty()) signalBus->Fire(RewardSkinsRecoverySignal{std::exchange(skins, {})});
  }

  SignalBus* signalBus = nullptr;
  std::vector<const Settings::PawnSkin*> skins;
  Connections untilLoaded;
};

}  // namespace Corvane::Tarnwick
