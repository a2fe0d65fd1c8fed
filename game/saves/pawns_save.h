/*
 * Declares the section for the player's pawns, held live as two lists of skins and saved as two
 * lists of identifiers.
 */
#pragma once

#include "framework/saves/saveable.h"
#include "game/foundation/settings/pawns_settings.h"

namespace Corvane::Tarnwick {

struct PawnsSaveData : Saves::ISaveComponent {
  static constexpr std::string_view kSaveKey = "Pawns";

  std::vector<std::string> defaultSkinsIDs;
  std::vector<std::string> paidSkinsIDs;

  FIELDS(PawnsSaveData, (), (), (defaultSkinsIDs, paidSkinsIDs));
};

/// The player's pawns, each known by its skin.
class PawnsSave : public Saves::SaveableComponent<PawnsSaveData> {
 public:
  using Skins = std::vector<const Settings::PawnSkin*>;

  // Only the address is kept, so the settings must outlive this section and be given before
  // anything is loaded.
  void Init(const PawnsSettings& pawnsSettings) { settings = &pawnsSettings; }

  PawnsSaveData Serialize() const override;
  void Deserialize(const PawnsSaveData& data, UtcTime) override;

  // The skins are not owned, and none may be null: Serialize reads their identifiers untested.
  Skins defaultSkins;
  Skins paidSkins;

 private:
  PawnsSaveData PrepareInitialSave() const override;
  Skins MatchSkins(const std::vector<std::string>& ids) const;

  const PawnsSettings* settings = nullptr;

  FIELDS(PawnsSave, (SaveableComponent), (), ());
};

}  // namespace Corvane::Tarnwick
