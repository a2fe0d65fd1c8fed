/*
 * Rolls the count of one loot entry, adds the magnifier's bonus and checks the entry's fields.
 */
#include "framework/lootbox/loot.h"

#include <cmath>

#include "engine/scene/engine.h"

namespace Corvane::LootBoxes {

LootResult Loot::Calculate() const {
  int rolled = Random().Range(count.x, count.y + 1);
  if (magnifier && magnifier->Value() > magnifierStep) {
    // A step of 0 takes the whole value, as a remainder by 0 is undefined. With step 100, value
    // 250 and percent 0.01, the remainder is 50, and a roll of 10 gains 5.
    const int remainder = magnifierStep == 0 ? magnifier->Value() : magnifier->Value() % magnifierStep;
    // Halves go to the even neighbour.
    rolled += static_cast<int>(
        std::nearbyint(magnifyingPercent * static_cast<float>(remainder) * static_cast<float>(rolled)));
  }
  return {lootType, rolled};
}

void Loot::Validate() const {
  CheckField(1 <= count.x && count.x <= count.y, "count", "must rise from 1 or more");
  CheckField(magnifierStep >= 0, "magnifierStep", "must not be negative");
  CheckField(weight >= 0, "weight", "must not be negative");
}

}  // namespace Corvane::LootBoxes
