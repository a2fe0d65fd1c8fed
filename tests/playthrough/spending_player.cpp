#include "tests/playthrough/spending_player.h"

#include "engine/scene/scenes.h"
#include "game/base/airdrops/airplane.h"
#include "tests/drive/driver.h"

namespace Corvane::Tarnwick {
namespace {

constexpr double kBoosterLookSeconds = 240;
constexpr double kShopLookSeconds = 240;
constexpr double kFlightSeconds = 60;
/// The airplane is hailed when it is this near the camp.
constexpr float kOverheadMetres = 20;
/// Gold is bought with gems, and gems with an ad.
constexpr int kMostPacksInARow = 2;

/// The starting wallets pay for the first three. The rest is paid for with packs.
constexpr const char* kShoppingList[] = {"Knight", "Biker", "Parcel", "Cargo", "Crates", "Police", "Cargo"};

}  // namespace

void SpendingPlayer::TakeTurn(const GameState& state) {
  if (IsDue("shop")) Shop();
  if (IsDue("boosters")) {
    PutOff("boosters", kBoosterLookSeconds);
    Take("SpeedUp");
    Take("Invite");
  }
  if (IsDue("airplane")) HailAirplane();
  SteadyPlayer::TakeTurn(state);
}

void SpendingPlayer::ClaimHaul() {
  Take("Double");
  SteadyPlayer::ClaimHaul();
}

void SpendingPlayer::Shop() {
  PutOff("shop", kShopLookSeconds);
  if (shopVisits == std::size(kShoppingList) || !PressIfEnabled("Shop")) return;
  Take(kShoppingList[shopVisits++]);
  for (int packs = 0; packs < kMostPacksInARow; ++packs) Take("BuyPack");
  CloseWindow();
}

void SpendingPlayer::HailAirplane() {
  const Airplane& airplane = *FindInScenes<Airplane>();
  const Vec3 position = airplane.Owner().Position();
  if (!airplane.InFlight() || std::hypot(position.x, position.z) > kOverheadMetres) return;
  PutOff("airplane", kFlightSeconds);
  if (!FindObjectTarget(airplane.Owner().name)) return;
  driver.TouchObject(airplane.Owner().name);
  driver.Run(kGlanceSeconds);
  Take("TakeAirdrop");
}

void SpendingPlayer::Take(const std::string& button) {
  if (!PressIfEnabled(button)) return;
  if (driver.HasButton("AdClose")) {
    if (!driver.RunUntil([this] { return driver.HasButton("AdContinueClose"); })) return;
    PressIfEnabled("AdContinueClose");
  }
  ++rewards[button];
}

}  // namespace Corvane::Tarnwick
