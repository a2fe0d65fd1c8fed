/*
 * Looks for an ID in the main craft list, then in the dino one, and validates the settings through
 * that same search.
 */
#include "game/foundation/settings/craft_settings.h"

namespace Corvane::Tarnwick {

const ACraftable* CraftSettings::GetCraftableByID(std::string_view id) const {
  const ACraftable* craftable = mainCraftList->GetCraftableByID(id);
  return craftable ? craftable : dinoCraftList->GetCraftableByID(id);
}

void CraftSettings::Validate() const {
  const auto find = [this](std::string_view id) { return GetCraftableByID(id); };
  CheckIDsAreUnique(mainCraftList->list, "mainCraftList", find);
  // The search covers both lists, so an ID that the main list has too leads to the main craftable,
  // not to the one in this list.
  CheckIDsAreUnique(dinoCraftList->list, "dinoCraftList", find);

  for (const CraftableLevel* level : startCraftedLevel) {
    const ACraftable* craftable = level->Craftable();
    // A level that no craftable has adopted gives null, so that is tested before the ID is read.
    CheckField(craftable && find(craftable->ID()) == craftable, "startCraftedLevel",
               level->AssetPath() + " is in neither craft list");
    // The count includes the level itself, so 1 means that no other level of this craftable is
    // listed.
    CheckField(std::ranges::count(startCraftedLevel, craftable, &CraftableLevel::Craftable) == 1,
               "startCraftedLevel", "Duplication by Craftable unacceptable: " + craftable->Name());
  }
  CheckField(dinoIncubationInterval > 0, "dinoIncubationInterval", "must be above 0");
  CheckField(dinoIncubationSpeed > 0, "dinoIncubationSpeed", "must be above 0");
}

}  // namespace Corvane::Tarnwick
