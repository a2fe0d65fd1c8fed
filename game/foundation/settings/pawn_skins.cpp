/*
 * Finds a skin by its identifier across the three lists of PawnSkins and checks those lists with
 * the same search.
 */
#include "game/foundation/settings/pawn_skins.h"

namespace Corvane::Tarnwick {

const Settings::PawnSkin* PawnSkins::GetDefaultPawnSkinByID(std::string_view id) const {
  // The list holds pointers, so the vectors aren't copied. Their order decides which skin wins if
  // two lists share an identifier.
  for (const auto* skins : {&defaultSkins, &reinforcementSkins, &paidSkins}) {
    if (const Settings::PawnSkin* skin = FindByID(*skins, id)) return skin;
  }
  return nullptr;
}

void PawnSkins::Validate() const {
  CheckField(!defaultSkins.empty(), "defaultSkins", "must not be empty");
  // The search spans all three lists, so a paid skin with a default skin's identifier resolves to
  // the default one.
  const auto find = [this](std::string_view id) { return GetDefaultPawnSkinByID(id); };
  CheckIDsAreUnique(defaultSkins, "defaultSkins", find);
  CheckIDsAreUnique(reinforcementSkins, "reinforcementSkins", find);
  CheckIDsAreUnique(paidSkins, "paidSkins", find);
}

}  // namespace Corvane::Tarnwick
