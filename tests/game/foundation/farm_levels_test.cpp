/*
 * Loads farm levels authored with different amounts of food and chickens, and checks which of them
 * are refused and with what message.
 */
#include "game/foundation/settings/craftable_base_parts.h"
#include "tests/game/foundation/composed_test.h"

namespace Corvane::Tarnwick {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class FarmLevels : public ComposedTest {
 protected:
  FarmLevels() {
    Compose([](Container&) {});
  }
};

// A batch is shared out among the chickens, and each leaves with its share: one with none would never leave.
TEST_F(FarmLevels, ALevelThatGivesAChickenLessThanOneFoodIsRefused) {
  // A null problem means that the level must load. What counts is the whole-number share: 7 food
  // for 3 chickens gives 2 and passes, while 2 for 3 gives 0 and is refused. With 0 chickens there
  // is no share to work out, so that case has a message of its own.
  const struct {
    int food, chickens;
    const char* problem;
  } cases[] = {
      {3, 3, nullptr},
      {7, 3, nullptr},
      {2, 3, "must give each chicken at least 1"},
      {0, 1, "must give each chicken at least 1"},
      {5, 0, "must be above 0"},
  };
  for (int number = 0; const auto& [food, chickens, problem] : cases) {
    const std::string path = fmt::format("Farm{}", ++number);
    SCOPED_TRACE(fmt::format("{} food for {} chickens", food, chickens));
    Author(path,
           fmt::format(R"({{"$type": "CraftableChickenFarm", "id": {{"$type": "UniqueIDAsset", "id": "{}"}},
      "craftableName": "Farm", "sprite": "Sprites/Icons/ChickenFarm", "levels": [
        {{"$type": "CraftableChickenFarmLevel", "$name": "1", "maxFoodQuantity": {}, "chickenQuantity": {},
         "craftRecipe": {{"workAmount": 1}}}}]}})",
                       path, food, chickens));
    // Kept as a callable because the matcher has to make the call itself to catch what it throws.
    const auto load = [&] { Resources::Current().Load<CraftableChickenFarm>(path); };
    if (problem) {
      EXPECT_THAT(load, ThrowsMessage<DataError>(HasSubstr(problem)));
    } else {
      EXPECT_NO_THROW(load());
    }
  }
}

}  // namespace
}  // namespace Corvane::Tarnwick
