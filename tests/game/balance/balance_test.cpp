/*
 * Searches the orders in which the levels that the city asks for can be crafted, and checks along
 * the way that the goods found so far cover every recipe. The fixture gathers the craftable levels
 * and builds a CityLedger from the started game's world; from there on it is arithmetic on lists
 * of levels, and nothing is crafted in the game. Each state of the search asks the ledger for its
 * haul, spends as wastefully as it can, then branches on each tool on offer. The remaining tests
 * check the shipped data more directly, such as prices against capacities.
 */
#include <set>

#include "game/foundation/settings/craft_settings.h"
#include "game/foundation/settings/craftable_base_parts.h"
#include "game/foundation/settings/craftable_dinos.h"
#include "game/foundation/settings/craftable_instruments.h"
#include "game/foundation/settings/expedition_settings.h"
#include "game/foundation/settings/pawns_stats_settings.h"
#include "game/pawns/stats/pawn_stats_service.h"
#include "game/world/world.h"
#include "tests/game/balance/city_ledger.h"
#include "tests/game/base/camp_test.h"

namespace Corvane::Tarnwick {
namespace {

using testing::IsEmpty;

// The index counts from 0 and the name from 1. The search tells tools apart by these names, so no
// two levels may share one.
std::string NameOf(const CraftableLevel* level) {
  return fmt::format("{} {}", level->Craftable()->Name(), level->LevelIndex() + 1);
}

bool Has(const Levels& levels, const CraftableLevel* level) { return std::ranges::count(levels, level) > 0; }

/// The level before it and its requirement.
Levels ParentsOf(const CraftableLevel* level) {
  // Stays empty for a first level without a requirement, which is where the recursion of
  // ComesAfter ends.
  Levels parents;
  if (level->LevelIndex() > 0) parents.push_back(level->Craftable()->GetLevel(level->LevelIndex() - 1));
  if (const CraftableLevel* requirement = level->GetCraftRecipe().requirement) parents.push_back(requirement);
  return parents;
}

// Finds indirect parents too, but a level does not come after itself. It keeps no record of its
// path, so the recipes must not form a circle.
bool ComesAfter(const CraftableLevel* level, const CraftableLevel* earlier) {
  return std::ranges::any_of(ParentsOf(level), [&](const CraftableLevel* parent) {
    return parent == earlier || ComesAfter(parent, earlier);
  });
}

bool Takes(const CraftableLevel* level, const Resource* resource) {
  return std::ranges::count(level->GetCraftRecipe().resources, resource, &CraftRecipe::Entry::resource) > 0;
}

/// Works out from the shipped data that no order of play strands a player, even one who gets nothing from
/// airdrops or expeditions. A "tool" here is any level that something in the city asks for, dinosaurs
/// included.
class Balance : public CampTest {
 protected:
  // The game has to be started first, since the world and the crafts are resolved from it.
  void SetUp() override {
    CampTest::SetUp();
    city.emplace(Get<World>());
    for (const CraftList* list : {&Crafts().GetCraftList(), &Crafts().DinoCraftList()}) {
      for (const ACraftable* craftable : list->list)
        std::ranges::copy(craftable->Levels(), std::back_inserter(all));
    }
  }

  // What a new game starts with costs nothing, so ExpectPaidFor leaves these levels out.
  static const Levels& Given() { return Get<CraftSettings>().startCraftedLevel; }

  static int CapacityWith(const Levels& crafted, const Storage& storage) {
    int capacity = 0;
    for (const CraftableStorageLevel* level : storage.ConcreteCraftable()->ConcreteLevels()) {
      // The last crafted level in the list decides, so the levels must be listed from small to
      // large. With none crafted the capacity is 0, and nothing of that resource can be held.
      if (Has(crafted, level)) capacity = level->capacity;
    }
    return capacity;
  }

  /// Whether it could be crafted next, were there enough in the city of all that its storages hold.
  static bool IsOnOffer(const CraftableLevel* level, const Levels& crafted, Goods found) {
    const auto isCrafted = [&](const CraftableLevel* other) { return Has(crafted, other); };
    // A resource with a storage is limited by capacity alone, and one without by the quantity
    // found. The goods come in as a copy because looking up a missing one adds it with 0.
    const auto canBeHeld = [&](const CraftRecipe::Entry& entry) {
      const Storage* storage = Camp().GetStorageByResource(entry.resource);
      return entry.quantity <=
             (storage ? CapacityWith(crafted, *storage) : found[entry.resource->ResourceName()]);
    };
    return !isCrafted(level) && std::ranges::all_of(ParentsOf(level), isCrafted) &&
           std::ranges::all_of(level->GetCraftRecipe().resources, canBeHeld);
  }

  /// Adds all that a spendthrift could craft without making another tool.
  Levels Squander(Levels crafted, const Goods& found) const {
    // Repeats until a whole pass adds nothing, since a level may unlock one that stands earlier in
    // the list. The exchange returns the size before the last pass and stores the present one:
    // growth from 3 to 5 compares 3 with 5 and goes on, then 5 with 5 ends it.
    for (size_t before = 0; std::exchange(before, crafted.size()) != crafted.size();) {
      for (const CraftableLevel* level : all) {
        if (!city->IsAskedFor(level) && IsOnOffer(level, crafted, found)) crafted.push_back(level);
      }
    }
    return crafted;
  }

  static void ExpectPaidFor(const Levels& crafted, Goods found, const std::string& moment) {
    for (const CraftableLevel* level : crafted) {
      if (Has(Given(), level)) continue;
      // A resource that was never found starts at 0, so a price of 5 leaves -5 and fails below.
      for (const auto& [resource, quantity] : level->GetCraftRecipe().resources)
        found[resource->ResourceName()] -= quantity;
    }
    // The farm makes up for any lack of food.
    found.erase("Food");
    for (const auto& [resource, left] : found) EXPECT_GE(left, 0) << resource << " runs out " << moment;
  }

  /// From these tools, and from every set of tools that can follow.
  void ExpectAWayOn(const Levels& had, const std::set<std::string>& tools) {
    // The order within a set does not matter: A then B and B then A are one state, examined once.
    if (!visited.insert(tools).second) return;
    const CityLedger::Haul haul = city->HaulWith(had);
    // The waste comes before the next tool, so that each tool is priced at the worst moment, when
    // all else on offer has taken its share.
    const Levels crafted = Squander(had, haul.goods);
    const std::string moment = "with " + testing::PrintToString(tools);

    bool hasWayOn = false;
    for (const CraftableLevel* tool : all) {
      if (!IsOnOffer(tool, crafted, haul.goods)) continue;
      hasWayOn = true;
      Levels next = crafted;
      next.push_back(tool);
      ExpectPaidFor(next, haul.goods, "before " + NameOf(tool) + ", " + moment);
      std::set<std::string> nextTools = tools;
      nextTools.insert(NameOf(tool));
      ExpectAWayOn(next, nextTools);
    }
    // Only a state with no tool on offer is an end, and there the whole city must be open and
    // every level crafted. A dead end fails here too, and the message names the tools that led to
    // it.
    if (hasWayOn) return;

    ExpectPaidFor(crafted, haul.goods, "at the end");
    EXPECT_THAT(haul.left, IsEmpty()) << moment;
    for (const CraftableLevel* level : all)
      EXPECT_TRUE(Has(crafted, level)) << NameOf(level) << " is out of reach " << moment;
  }

  std::optional<CityLedger> city;
  Levels all;
  std::set<std::set<std::string>> visited;
};

TEST_F(Balance, WhateverIsCraftedFirstTheCityStillPaysForTheNextToolAndInTheEndForEverything) {
  ExpectAWayOn(Given(), {});
}

TEST_F(Balance, ExpeditionsAndTrainingCannotUseUpWhatACraftNeeds) {
  const CraftableLevel* firstExpedition = Get<ExpeditionSettings>().craftableDino->GetLevel(0);
  for (const CraftableLevel* level : all) {
    // Water must be spent on crafts before expeditions can touch it, so such a level has to
    // precede the dinosaur. Food is the other way round: its takers have to come after the farm
    // that renews it.
    if (Takes(level, Get<ExpeditionSettings>().priceResource))
      EXPECT_TRUE(ComesAfter(firstExpedition, level)) << NameOf(level) << " needs water that may be gone";
    if (Takes(level, Get<PawnsStatsSettings>().upgradeResource))
      EXPECT_TRUE(ComesAfter(level, Level("ChickenFarm#1")))
          << NameOf(level) << " needs food that may be gone";
  }
}

TEST_F(Balance, ALevelThatOnlyUnlocksIsAskedForByAThingOrACraft) {
  for (const CraftableLevel* level : all) {
    const ACraftable* craftable = level->Craftable();
    const bool onlyUnlocks = dynamic_cast<const CraftableAxe*>(craftable) ||
                             dynamic_cast<const CraftableCrowbar*>(craftable) ||
                             dynamic_cast<const ACraftableDino*>(craftable) ||
                             dynamic_cast<const CraftableWorkbench*>(craftable) ||
                             dynamic_cast<const CraftableSolarPanel*>(craftable);
    // Being the level before another of the same craftable does not count here; only an explicit
    // requirement does.
    const bool isRequired = std::ranges::any_of(
        all, [&](const CraftableLevel* other) { return other->GetCraftRecipe().requirement == level; });
    EXPECT_TRUE(!onlyUnlocks || isRequired || city->IsAskedFor(level)) << NameOf(level) << " does nothing";
  }
}

TEST_F(Balance, EveryPriceFitsItsStorageAndADinosaurTakesOneEgg) {
  EXPECT_LE(Get<ExpeditionSettings>().price, CapacityWith({Level("WaterStorage#1")}, StorageOf("Water")));
  // Only the last level of each stat is compared, which covers the lower ones as long as costs
  // never fall. It is held against the finished food storage, whereas a trip must already fit the
  // first water storage.
  for (const auto& [stat, current] : Get<PawnStatsService>().Stats())
    EXPECT_LE(stat->GetLevel(stat->MaxLevel() - 1)->cost, CapacityWith(all, StorageOf("Food")))
        << stat->Name();

  for (const CraftableLevel* level : all) {
    if (!dynamic_cast<const ACraftableDinoLevel*>(level)) continue;
    // The match is exact: a second resource or a second egg fails.
    EXPECT_THAT(level->GetCraftRecipe().resources, testing::ElementsAre(testing::FieldsAre(Named("Egg"), 1)))
        << NameOf(level);
  }
}

}  // namespace
}  // namespace Corvane::Tarnwick
