#pragma once

#include "engine/assets/template.h"
#include "game/foundation/identifiers/unique_id_asset.h"

namespace Corvane::Tarnwick {

enum class PawnGrade { Default, Rare, Legendary };
ENUM_NAMES(PawnGrade, Default, Rare, Legendary);

namespace Settings {

/// A look that a pawn can have.
class PawnSkin : public Asset {
 public:
  const std::string& ID() const { return uniqueID->Value(); }

  const UniqueIDAsset* uniqueID = nullptr;
  Template<> skinTemplate;
  PawnGrade grade = PawnGrade::Default;

  FIELDS(PawnSkin, (Asset), (uniqueID, skinTemplate), (grade));
};

}  // namespace Settings

/// Every skin, by how a pawn comes to wear it. There is at least one default skin.
class PawnSkins : public Asset {
 public:
  /// Looks among the default skins, then the reinforcement's, then the paid ones; null when there is none.
  const Settings::PawnSkin* GetDefaultPawnSkinByID(std::string_view id) const;

  void Validate() const override;

  std::vector<const Settings::PawnSkin*> defaultSkins;
  std::vector<const Settings::PawnSkin*> reinforcementSkins;
  std::vector<const Settings::PawnSkin*> paidSkins;

  FIELDS(PawnSkins, (Asset), (defaultSkins), (reinforcementSkins, paidSkins));
};

}  // namespace Corvane::Tarnwick
