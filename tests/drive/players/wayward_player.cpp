/*
 * Rolls the dice for each kind of move in every turn, so one turn may bring several moves or none,
 * with the seed settling first the habits and then the rolls.
 */
#include "tests/drive/players/wayward_player.h"

namespace Corvane {
namespace {

constexpr float kBoosterChance = 0.05f;

}  // namespace

// The header declares `rng` before `habits`, so it is seeded by the time the habits are drawn from
// it.
WaywardPlayer::WaywardPlayer(Driver& driver, uint64_t seed)
    : APlayer(driver),
      rng(seed),
      habits{.tapping = rng.Range(0.05f, 0.5f),
             .crafting = rng.Range(0.03f, 0.3f),
             .hatching = rng.Range(0.01f, 0.1f),
             .training = rng.Range(0.005f, 0.15f),
             .travelling = rng.Range(0.001f, 0.05f)} {}

void WaywardPlayer::TakeTurn(const GameState& state) {
  const Chooser any = [this](const Names& affordable) { return AnyOf(affordable); };
  if (Fancies(habits.training)) Spend("Stats", any);
  if (Fancies(habits.hatching)) Spend("Dinos", any);
  if (Fancies(habits.crafting)) Spend("Craft", any);
  if (Fancies(habits.travelling)) TendExpedition();
  if (Fancies(kBoosterChance)) TakeFreeBooster(state);
  if (Fancies(habits.tapping)) {
    if (const std::vector<ObjectTarget> things = ReadyThings(); !things.empty()) Order(AnyOf(things));
  }
}

}  // namespace Corvane
