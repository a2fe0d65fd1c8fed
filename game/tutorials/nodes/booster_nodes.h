#pragma once

#include "game/tutorials/nodes/default_tutorial_node.h"

namespace Corvane::Tarnwick {

class ABooster;
class ABoosterButton;
class Base;
class PawnsService;

/// Introduces a booster with a free use.
class ABoosterNode : public ADefaultTutorialNode {
 public:
  void Init(PawnsService& service) { pawnsService = &service; }

 protected:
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
  ABooster& Booster() const override;
  ABoosterButton& BoosterButton() const override;
  bool IsInUse() const override;

  FIELDS(SpeedUpNode, (ABoosterNode), (), ());
};

}  // namespace Corvane::Tarnwick
