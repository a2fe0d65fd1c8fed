#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/saves/savable.h"

namespace Corvane::Tarnwick {

class Base;
class Flourish;
class Pawn;
class PawnFactory;
class PawnsSave;
class PawnsSettings;
class Reinforcement;
class SpeedUp;

namespace Settings {
class PawnSkin;
}

/// Keeps the scene's pawns: a default one for each bed, the paid ones, and the reinforcement, which is never
/// saved. Every pawn is in `AllPawns` and in one of the other three lists. The boosters stand beside it.
class PawnsService : public Component, public ISavable {
 public:
  using PawnList = std::vector<Ref<Pawn>>;
  using Skins = std::vector<const Settings::PawnSkin*>;

  void Init(Base& playerBase, PawnFactory& pawnFactory, const PawnsSettings& pawnsSettings,
            PawnsSave& pawnsSave);
  void Save() override;

  /// Both may be asked for at any time, also before injection.
  Reinforcement& GetReinforcement() const;
  SpeedUp& GetSpeedUp() const;

  const PawnList& DefaultPawns() const { return defaultPawns; }
  const PawnList& PaidPawns() const { return paidPawns; }
  const PawnList& ReinforcementsPawns() const { return reinforcementsPawns; }
  const PawnList& AllPawns() const { return allPawns; }
  Vec3 SpawnPoint() const;

  Pawn& SpawnDefaultPawn();
  Pawn& SpawnPaidPawn(const Settings::PawnSkin* skin);
  void RecoverPaidPawns(const Skins& skins);
  Pawn& SpawnReinforcementsPawn(const Settings::PawnSkin* skin);
  void RemoveReinforcementPawn(Pawn& pawn);
  void SpawnDebugPaidPawn();

  Event<Pawn&> NewDefaultPawnSpawnedEvent;

 private:
  void Start() override;

  void Load();
  void Restore(const Skins& skins, PawnList& pawns);
  void FillBeds();
  const Settings::PawnSkin* ChooseDefaultSkin() const;
  /// A newcomer, at the spawn point.
  Pawn& Welcome(const Settings::PawnSkin* skin, PawnList& pawns);
  Pawn& Spawn(const Settings::PawnSkin* skin, PawnList& pawns, Vec3 position, Quat rotation = kNoRotation);

  Ref<Object> pawnsParent;
  Ref<Flourish> spawnFlourish;
  const Settings::PawnSkin* debugPaidSkin = nullptr;

  Base* base = nullptr;
  PawnFactory* factory = nullptr;
  const PawnsSettings* settings = nullptr;
  PawnsSave* save = nullptr;

  bool isLoaded = false;
  /// What is saved: one for each default or paid pawn, in the order they came.
  Skins defaultSkins;
  Skins paidSkins;
  PawnList defaultPawns;
  PawnList paidPawns;
  PawnList reinforcementsPawns;
  PawnList allPawns;

  FIELDS(PawnsService, (Component), (pawnsParent, spawnFlourish), (debugPaidSkin));
};

}  // namespace Corvane::Tarnwick
