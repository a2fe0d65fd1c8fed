#pragma once

#include "game/tutorials/nodes/default_tutorial_node.h"

namespace Corvane::Tarnwick {

class ABooster;
class ABoosterButton;
class Base;
class PawnBoostersStarter;
class PawnsService;

/// Introduces a booster with a free use. The scene's `PawnBoostersStarter` must know it by its id, or the
/// booster would never be offered after a restart.
class ABoosterNode : public ADefaultTutorialNode {
 public:
  void Init(PawnsService& service) { pawnsService = &service; }
  void Validate() const override;

 protected:
  virtual const std::string& TriggerOf(const PawnBoostersStarter& starter) const = 0;
  virtual ABooster& Booster() const = 0;
  virtual ABoosterButton& BoosterButton() const = 0;
  virtual bool IsInUse() const = 0;

  /// Ends when the player has taken the offer, with the tooltip queued.
  Coroutine Offer();
  Coroutine CloseTooltip();

  PawnsService* pawnsService = nullptr;

 private:
  std::string tooltipText;
  // Seconds.
  float tooltipDuration = 3;
  float boosterEnableDelay = 1;

  FIELDS(ABoosterNode, (ADefaultTutorialNode), (tooltipText), (tooltipDuration, boosterEnableDelay));
};

class ReinforcementNode : public ABoosterNode {
 public:
  void Init(Base& playerBase) { base = &playerBase; }

  bool IsAlreadyFinished() const override;

 private:
  Coroutine Routine() override;
  const std::string& TriggerOf(const PawnBoostersStarter& starter) const override;
  ABooster& Booster() const override;
  ABoosterButton& BoosterButton() const override;
  bool IsInUse() const override;

  Vec3 pawnSpawnPointOffset{-5, 0, -10};
  float cameraToIdleSpotDuration = 4;  ///< Seconds.

  Base* base = nullptr;

  FIELDS(ReinforcementNode, (ABoosterNode), (), (pawnSpawnPointOffset, cameraToIdleSpotDuration));
};

class SpeedUpNode : public ABoosterNode {
 public:
  bool IsAlreadyFinished() const override { return IsInUse(); }

 private:
  Coroutine Routine() override;
  const std::string& TriggerOf(const PawnBoostersStarter& starter) const override;
  ABooster& Booster() const override;
  ABoosterButton& BoosterButton() const override;
  bool IsInUse() const override;

  FIELDS(SpeedUpNode, (ABoosterNode), (), ());
};

}  // namespace Corvane::Tarnwick
