/*
 * Brings in a group of extra pawns for a limited time. `Summon` starts the countdown and spawns
 * them, `OnTimeUp` sends them off, and `OnPawnLeft` closes the use when the last has gone. `state`
 * follows this from `Present` through `Leaving` back to `Absent`.
 */
#include "game/pawns/boosters/reinforcement.h"

#include "engine/inject/signal_bus.h"
#include "framework/shop/shop.h"
#include "game/economy/items/game_items.h"
#include "game/foundation/settings/pawns_settings.h"
#include "game/foundation/signals.h"
#include "game/pawns/pawn.h"
#include "game/pawns/pawns_service.h"

namespace Corvane::Tarnwick {

void Reinforcement::SetAvailable(bool available, bool free) {
  state = available ? EState::Absent : EState::Unavailable;
  adsFree = available && free;
  AvailableChangeEvent.Raise(available);
}

void Reinforcement::Buy() {
  if (adsFree) {
    Summon();
  } else {
    shop->Buy(*settings->reinforcementShopItem);
  }
}

void Reinforcement::Summon() {
  StartCountdown(adsFree ? settings->DemoReinforcementDurationInSeconds()
                         : settings->ReinforcementDurationInSeconds());

  PawnsService& pawns = Owner().Get<PawnsService>();
  const auto& skins = settings->skins->reinforcementSkins;
  // The skins are used in turn: five pawns with three skins get 0, 1, 2, 0, 1.
  for (int i = 0; i < settings->reinforcementQuantity; ++i)
    summoned.emplace_back(pawns.SpawnReinforcementsPawn(skins[i % skins.size()]));

  state = EState::Present;
  SummonedEvent.Raise();
}

void Reinforcement::OnTimeUp() {
  state = EState::Leaving;
  // Empties `summoned`, and `leavingCount` takes over the counting.
  for (const Ref<Pawn>& pawn : std::exchange(summoned, {})) {
    ++leavingCount;
    pawn->Leave([this, pawn] { OnPawnLeft(*pawn); });
  }
  StartLeavingEvent.Raise();
}

void Reinforcement::OnPawnLeft(Pawn& pawn) {
  Owner().Get<PawnsService>().RemoveReinforcementPawn(pawn);
  // A filled `summoned` means that a new group has arrived meanwhile, so the use goes on.
  if (--leavingCount > 0 || !summoned.empty()) return;

  adsFree = false;
  WithdrawedEvent.Raise();
  // Set before the signal, whose handler in `PawnBoostersStarter` makes the booster unavailable;
  // set afterwards, it could overwrite that.
  state = EState::Absent;
  signalBus->Fire(ReinforcementLeft{});
}

}  // namespace Corvane::Tarnwick
