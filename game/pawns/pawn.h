#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "game/pawns/movement/movement.h"
#include "game/pawns/stats/pawn_stats.h"

namespace Corvane {
class ParticleEffect;
}

namespace Corvane::Tarnwick {

class ACraftable;
class ATamedDino;
class Equipment;
class Inventory;
class PawnAnimations;
class PawnBrain;
class PawnSkinsFactory;
class PawnsService;
class UnitMovement;

namespace Settings {
class PawnSkin;
}

enum class PawnProhibitions : uint32_t { ExpeditionBan = 1 };

/// One survivor, and all that commands may do with one. While it rides, its dinosaur does the walking.
class Pawn : public Component, public IMovement {
 public:
  void Init(PawnsService& pawns, const PawnStatsService& stats, const PawnsStatsSettings& settings,
            const PawnSkinsFactory& factory);

  Vec3 Position() const { return Owner().Position(); }
  PawnBrain& Brain() const { return *brain; }
  Inventory& GetInventory() const { return *inventory; }
  Equipment& GetEquipment() const { return *equipment; }
  PawnAnimations& Animations() const { return *animations; }
  /// There are none before the first skin is put on.
  const PawnStats& Stats() const { return pawnStats.value(); }
  const Settings::PawnSkin* Skin() const { return skin; }

  float Speed() const override;
  bool IsMoving() const override;
  void MoveTo(Vec3 destination, MoveCallback callback) override;
  Coroutine MoveToRoutine(Vec3 destination) override;
  void StopMovement() override;
  void RotateTo(Vec3 direction, float speedScale, RotateCallback callback) override;
  Coroutine RotateToRoutine(Vec3 direction, float speedScale) override;

  /// Whatever the pawn holds or carries passes to the new skin.
  void PutOnSkin(const Settings::PawnSkin* newSkin);
  void EnableAI(bool newborn);
  /// Walks off as soon as it has nothing to finish or return, calls `onLeft` and is destroyed.
  void Leave(std::function<void()> onLeft);

  bool IsMountDino() const;
  /// Null on foot.
  ATamedDino* MountedDino() const;
  bool IsMountWithDino(const ACraftable* craftableDino) const;
  void MountDino(ATamedDino& dino);
  void UnmountDino();

  void AddProhibitions(PawnProhibitions flags) { prohibitions |= static_cast<uint32_t>(flags); }
  void RemoveProhibitions(PawnProhibitions flags) { prohibitions &= ~static_cast<uint32_t>(flags); }
  bool HasProhibitions(PawnProhibitions flags) const { return prohibitions & static_cast<uint32_t>(flags); }

  /// Metres a second on top of the stat, so that pawns who set off together string out.
  float moveSpeedOffset = 0;

 private:
  void Awake() override;
  void OnEnable() override;

  IMovement& Legs() const;
  /// Only the skin hops: the pawn itself is in its new place already.
  void HopFrom(Vec3 origin);
  void RefreshPose();
  void OnSpeedUpChanged();

  Ref<PawnAnimations> animations;
  Ref<ParticleEffect> speedUpVFX;
  /// Into the saddle and out of it.
  float hopHeight = 0.8f;
  float hopSeconds = 0.3f;

  Ref<SpeedUp> speedUp;
  const PawnStatsService* statsService = nullptr;
  const PawnsStatsSettings* statsSettings = nullptr;
  const PawnSkinsFactory* skinsFactory = nullptr;
  Ref<PawnBrain> brain;
  Ref<UnitMovement> movement;
  Ref<Inventory> inventory;
  Ref<Equipment> equipment;

  const Settings::PawnSkin* skin = nullptr;
  Ref<Object> skinObject;
  std::optional<PawnStats> pawnStats;
  uint32_t prohibitions = 0;

  Ref<ATamedDino> mountedDino;
  Ref<Object> parentOnFoot;
  Vec3 scaleOnFoot{1};

  FIELDS(Pawn, (Component), (animations, speedUpVFX), (hopHeight, hopSeconds));
};

}  // namespace Corvane::Tarnwick
