/*
 * Turns skins into pawns and keeps the lists that hold them. All spawning ends in `Spawn`:
 * newcomers reach it through `Welcome`, which places them at the spawn point with a flourish,
 * while restored pawns appear at idle spots. For default and paid pawns the skin is recorded as
 * well, and those records are what `Save` writes. `Load` must run before a record is added to.
 */
#include "game/pawns/pawns_service.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "game/base/base.h"
#include "game/base/parts/beds.h"
#include "game/base/parts/idle_spots.h"
#include "game/foundation/tools/flourish.h"
#include "game/pawns/boosters/reinforcement.h"
#include "game/pawns/boosters/speed_up.h"
#include "game/pawns/pawn.h"
#include "game/pawns/pawn_factory.h"
#include "game/saves/pawns_save.h"

namespace Corvane::Tarnwick {

void PawnsService::Init(Base& playerBase, PawnFactory& pawnFactory, const PawnsSettings& pawnsSettings,
                        PawnsSave& pawnsSave) {
  base = &playerBase;
  factory = &pawnFactory;
  settings = &pawnsSettings;
  save = &pawnsSave;
}

void PawnsService::Start() {
  Load();
  // Has to follow `Load`: with 3 beds and 3 saved pawns, the loop would otherwise see none, and
  // its first spawn would load the three and add a fourth.
  FillBeds();
  whileEnabled += base->GetBeds().LevelCraftedEvent.Subscribe(this, &PawnsService::FillBeds);
}

// The shop may grant a pawn before `Start`, and that one must join the saved ones, not be replaced by them.
void PawnsService::Load() {
  if (std::exchange(isLoaded, true)) return;
  defaultSkins = save->defaultSkins;
  paidSkins = save->paidSkins;
  Restore(defaultSkins, defaultPawns);
  Restore(paidSkins, paidPawns);
}

void PawnsService::Restore(const Skins& skins, PawnList& pawns) {
  for (int i = 0; i < std::ssize(skins); ++i) {
    const IdleSpots::Spot& spot = base->GetIdleSpots().GetOrGenerateSpotAtIndex(i);
    // Goes straight to `Spawn`, since the skins are on record already and must not be added twice.
    Spawn(skins[i], pawns, spot.Position(), spot.Rotation());
  }
}

void PawnsService::Save() {
  // Before loading, the records lack the saved skins, and writing them would wipe the save.
  if (!isLoaded) return;
  save->defaultSkins = defaultSkins;
  save->paidSkins = paidSkins;
}

Reinforcement& PawnsService::GetReinforcement() const { return Owner().Get<Reinforcement>(); }

SpeedUp& PawnsService::GetSpeedUp() const { return Owner().Get<SpeedUp>(); }

Vec3 PawnsService::SpawnPoint() const { return base->PawnSpawnPoint().Position(); }

void PawnsService::FillBeds() {
  while (std::ssize(defaultPawns) < base->GetBeds().Capacity())
    NewDefaultPawnSpawnedEvent.Raise(SpawnDefaultPawn());
}

const Settings::PawnSkin* PawnsService::ChooseDefaultSkin() const {
  const Skins& all = settings->skins->defaultSkins;
  for (const Settings::PawnSkin* skin : all) {
    // Skins are handed out in settings order until each is in use, and only then repeated at
    // random. The settings must list at least one.
    if (std::ranges::find(defaultSkins, skin) == defaultSkins.end()) return skin;
  }
  return all[Random().Range(0, static_cast<int>(all.size()))];
}

Pawn& PawnsService::SpawnDefaultPawn() {
  Load();
  // Chosen after `Load`, so that saved skins count as taken.
  defaultSkins.push_back(ChooseDefaultSkin());
  return Welcome(defaultSkins.back(), defaultPawns);
}

Pawn& PawnsService::SpawnPaidPawn(const Settings::PawnSkin* skin) {
  Load();
  paidSkins.push_back(skin);
  return Welcome(skin, paidPawns);
}

void PawnsService::RecoverPaidPawns(const Skins& skins) {
  for (const Settings::PawnSkin* skin : skins) SpawnPaidPawn(skin);
}

void PawnsService::SpawnDebugPaidPawn() {
  if (debugPaidSkin) SpawnPaidPawn(debugPaidSkin);
}

Pawn& PawnsService::SpawnReinforcementsPawn(const Settings::PawnSkin* skin) {
  // No skin is recorded, so this needs no `Load` and leaves nothing to save.
  Pawn& pawn = Welcome(skin, reinforcementsPawns);
  pawn.AddProhibitions(PawnProhibitions::ExpeditionBan);
  return pawn;
}

void PawnsService::RemoveReinforcementPawn(Pawn& pawn) {
  spawnFlourish->Play();
  // `Spawn` entered the pawn in both lists, so both must drop it. The pawn object itself is not
  // destroyed here.
  std::erase(reinforcementsPawns, Ref<Pawn>(pawn));
  std::erase(allPawns, Ref<Pawn>(pawn));
}

Pawn& PawnsService::Welcome(const Settings::PawnSkin* skin, PawnList& pawns) {
  Pawn& pawn = Spawn(skin, pawns, SpawnPoint());
  spawnFlourish->Present(pawn.Owner());
  return pawn;
}

Pawn& PawnsService::Spawn(const Settings::PawnSkin* skin, PawnList& pawns, Vec3 position, Quat rotation) {
  Pawn& pawn = factory->Create(position, rotation, *pawnsParent);
  // The skin comes before the AI, because a pawn has no stats until it wears one and commands may
  // ask for them.
  pawn.PutOnSkin(skin);
  pawn.EnableAI(/*newborn=*/true);
  pawns.emplace_back(pawn);
  allPawns.emplace_back(pawn);
  return pawn;
}

}  // namespace Corvane::Tarnwick
