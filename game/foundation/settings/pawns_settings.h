#pragma once

#include "game/foundation/settings/pawn_skins.h"

namespace Corvane::Tarnwick {

class ReinforcementItem;
class SpeedupItem;

/// The pawns and their two boosters.
class PawnsSettings : public Asset {
 public:
  /// One for each pawn of a new game: the default skins in order, and round again.
  std::vector<std::string> StartSkinIDs() const;

  float ReinforcementDurationInSeconds() const;
  float DemoReinforcementDurationInSeconds() const;
  /// How long the speed-up lasts after `usesQuantity` earlier ones.
  float GetSpeedUpDurationInSeconds(int usesQuantity, bool demo) const;

  void Validate() const override;

  Template<> pawnTemplate;
  const PawnSkins* skins = nullptr;
  int startPawnsQuantity = 1;
  /// Seconds that a pawn waits before it sets off to return a tool or a dinosaur.
  float equipmentReturnDelay = 2;
  ReinforcementItem* reinforcementShopItem = nullptr;
  int reinforcementQuantity = 1;
  SpeedupItem* speedUpShopItem = nullptr;
  float speedUpFactor = 2;

 private:
  // In minutes. The last of `speedUpDurations` serves every later use.
  float reinforcementDuration = 0;
  float demoReinforcementDuration = 0;
  std::vector<float> speedUpDurations;
  float demoSpeedUpDuration = 0;

  FIELDS(PawnsSettings, (Asset), (pawnTemplate, skins, speedUpDurations),
         (startPawnsQuantity, equipmentReturnDelay, reinforcementShopItem, speedUpShopItem,
          reinforcementQuantity, reinforcementDuration, demoReinforcementDuration, speedUpFactor,
          demoSpeedUpDuration));
};

}  // namespace Corvane::Tarnwick
