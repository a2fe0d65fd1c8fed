/*
 * Picks the skins of the first pawns, converts the booster durations from minutes to seconds and
 * checks the settings that these and other users rely on.
 */
#include "game/foundation/settings/pawns_settings.h"

namespace Corvane::Tarnwick {
namespace {

constexpr float kSecondsPerMinute = 60;

}  // namespace

std::vector<std::string> PawnsSettings::StartSkinIDs() const {
  std::vector<std::string> ids;
  for (int i = 0; i < startPawnsQuantity; ++i) {
    // The remainder wraps round the list: 5 pawns with 3 default skins get skins 0, 1, 2, 0, 1. It
    // needs at least one default skin, which PawnSkins::Validate demands.
    ids.push_back(skins->defaultSkins[i % skins->defaultSkins.size()]->ID());
  }
  return ids;
}

float PawnsSettings::ReinforcementDurationInSeconds() const {
  return reinforcementDuration * kSecondsPerMinute;
}

float PawnsSettings::DemoReinforcementDurationInSeconds() const {
  return demoReinforcementDuration * kSecondsPerMinute;
}

float PawnsSettings::GetSpeedUpDurationInSeconds(int usesQuantity, bool demo) const {
  // Later uses are held at the last entry: with durations of 5, 10 and 15 minutes, 1 earlier use
  // gives 600 seconds and 7 give 900. An empty list would make `size() - 1` wrap to a huge index,
  // hence the check in Validate.
  const size_t use = std::min<size_t>(usesQuantity, speedUpDurations.size() - 1);
  // A demo has one fixed duration, whatever the number of uses.
  return (demo ? demoSpeedUpDuration : speedUpDurations[use]) * kSecondsPerMinute;
}

void PawnsSettings::Validate() const {
  CheckField(equipmentReturnDelay >= 0, "equipmentReturnDelay", "must not be negative");
  CheckField(reinforcementQuantity >= 1, "reinforcementQuantity", "must be at least 1");
  CheckField(reinforcementDuration >= 0, "reinforcementDuration", "must not be negative");
  CheckField(speedUpFactor > 0, "speedUpFactor", "must be above 0");
  CheckField(!speedUpDurations.empty(), "speedUpDurations", "must not be empty");
}

}  // namespace Corvane::Tarnwick
