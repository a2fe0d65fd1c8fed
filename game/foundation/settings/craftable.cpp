/*
 * Ties levels to the craftable that lists them and checks both, along with recipes. `AdoptLevel`
 * writes the owner and index into the level, and `GetIndexLevel` reads them back without a search.
 * The checks on levels need the adoption to have run first.
 */
#include "game/foundation/settings/craftable.h"

#include <limits>

#include "engine/core/log.h"
#include "game/foundation/tools/has_duplicates.h"

namespace Corvane::Tarnwick {

void CraftRecipe::Validate() const {
  CheckField(workAmount > 0, "workAmount", "must be above 0");
  CheckField(!HasDuplicates(resources, &Entry::resource), "resources", "lists a resource twice");
}

void CraftableLevel::Validate() const {
  CheckField(craftable != nullptr, "", "is not among the levels of any craftable");
}

int ACraftable::GetIndexLevel(const CraftableLevel* level) const {
  if (level && level->craftable == this) return level->levelIndex;
  Log::Error("This level is not listed");
  return std::numeric_limits<int>::min();
}

void ACraftable::AdoptLevel(CraftableLevel& level) {
  level.craftable = this;
  // Taken before the push, so the first level gets 0 and the third gets 2.
  level.levelIndex = static_cast<int>(craftableLevels.size());
  craftableLevels.push_back(&level);
}

void ACraftable::Validate() const {
  CheckField(!craftableLevels.empty(), "levels", "must not be empty");
  CheckField(!HasDuplicates(craftableLevels), "levels", "lists a level twice");
  for (const CraftableLevel* level : craftableLevels) {
    // A level remembers just its last adopter, so a craftable that adopted it earlier finds
    // another owner here.
    CheckField(level->craftable == this, "levels", "shares a level with another craftable");
  }
}

}  // namespace Corvane::Tarnwick
