/*
 * Registers the pawn types of the game with the type registry and attaches buttons that call into
 * their objects. A button takes either a member function or a lambda, the latter where arguments
 * have to be filled in. The headers are included in full because both forms need the complete
 * type.
 */
#include "game/types.h"

#include "engine/animation/animator.h"
#include "engine/assets/type_registry.h"
#include "engine/inject/signal_bus.h"
#include "engine/particles/particle_effect.h"
#include "framework/ads/advertiser.h"
#include "framework/shop/shop.h"
#include "game/analytics/analytics_events.h"
#include "game/base/base.h"
#include "game/base/crafting/crafts_service.h"
#include "game/economy/ads/premium_ads_disabler.h"
#include "game/foundation/settings/craftable_instruments.h"
#include "game/foundation/settings/pawn_skins.h"
#include "game/foundation/settings/pawns_stats_settings.h"
#include "game/foundation/tools/flourish.h"
#include "game/pawns/body/equipment.h"
#include "game/pawns/body/inventory.h"
#include "game/pawns/body/pawn_animations.h"
#include "game/pawns/boosters/pawn_boosters_starter.h"
#include "game/pawns/boosters/reinforcement.h"
#include "game/pawns/boosters/speed_up.h"
#include "game/pawns/commands/commands_service.h"
#include "game/pawns/movement/unit_movement.h"
#include "game/pawns/pawn.h"
#include "game/pawns/pawn_brain.h"
#include "game/pawns/pawn_factory.h"
#include "game/pawns/pawns_service.h"
#include "game/pawns/stats/pawn_stats_service.h"
#include "game/pawns/tasks/tasks_service.h"
#include "game/saves/pawn_stats_save.h"
#include "game/saves/pawns_save.h"
#include "game/saves/tutorial_save.h"

namespace Corvane::Tarnwick {
namespace {

// Gives the boosters their shared buttons, so a type passed here must have a SetAvailable that
// takes two flags. The return type is deduced, so the definition has to stay above its first use.
template <class TBooster>
auto AddBooster(TypeRegistry& types) {
  // The result of the chain is returned so that a caller can go on adding buttons of its own.
  return types.Add<TBooster>()
      .Button("DEBUG_SetAvailable", [](TBooster& booster) { booster.SetAvailable(true, false); })
      .Button("DEBUG_SetAvailableFree", [](TBooster& booster) { booster.SetAvailable(true, true); })
      .Button("DEBUG_SetUnavailable", [](TBooster& booster) { booster.SetAvailable(false, false); });
}

}  // namespace

void RegisterPawnsTypes(TypeRegistry& types) {
  types.Add<UnitMovement>();

  types.Add<Pawn>();
  types.Add<PawnBrain>();
  types.Add<PawnAnimations>();
  types.Add<PawnAnimationSettings>();
  types.Add<Inventory>();
  types.Add<Equipment>()
      .Button("DEBUG_EquipChainsaw", &Equipment::EquipDebugChainsaw)
      .Button("DEBUG_EquipGrinder", &Equipment::EquipDebugGrinder)
      .Button("DEBUG_Unequip", &Equipment::Unequip);
  types.Add<Pawns::PawnSkin>();
  types.Add<Pawns::InstrumentSlot>();

  // The lambda makes a plain call with no arguments and drops any result.
  types.Add<PawnsService>()
      .Button("SpawnDefaultPawn", [](PawnsService& pawns) { pawns.SpawnDefaultPawn(); })
      .Button("DEBUG_SpawnPaidPawn", &PawnsService::SpawnDebugPaidPawn);
  types.Add<PawnStatsService>();
  types.Add<PawnBoostersStarter>();
  // Follows the three shared buttons, which makes four for Reinforcement and, with two of its own,
  // five for SpeedUp.
  AddBooster<Reinforcement>(types).Button("DEBUG_Summon", &Reinforcement::Summon);
  AddBooster<SpeedUp>(types)
      .Button("DEBUG_Enable", &SpeedUp::Enable)
      .Button("DEBUG_Disable", &SpeedUp::Disable);
}

}  // namespace Corvane::Tarnwick
