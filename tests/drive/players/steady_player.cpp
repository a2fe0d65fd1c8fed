#include "tests/drive/players/steady_player.h"

#include <algorithm>

#include "tests/drive/driver.h"

namespace Corvane {
namespace {

/// About, by the number of open zones.
constexpr int kUnitsInAPile[] = {8, 12, 17, 18, 19, 20, 24};
constexpr int kUnitsAheadForEachPawn = 9;
/// With no delivery for this long, the pawns are taken to be idle.
constexpr double kLullSecondsForEachZone = 12;
/// Those after it are no farther from the camp.
constexpr int kFarthestZone = 3;
/// How long a craft is saved for while nothing arrives.
constexpr double kPatienceSeconds = 60;
constexpr double kCameraSeconds = 1.2;
/// How far from mid-screen the card's target may come to rest, as a share of the screen's shorter side.
constexpr float kCardAimShare = 0.25f;

// Seconds between two looks.
constexpr double kGrowingStocksLook = 4;
constexpr double kWindowsLook = 15;
constexpr double kCityLook = 2;
constexpr double kExpeditionLook = 50;

/// Best first; the rest follow in the window's order.
constexpr std::string_view kFavourites[] = {"Radio Tower", "Chainsaw",  "Grinder",    "Tent",
                                            "Backpack",    "Workbench", "Dino Stall", "Solar Panel"};

bool IsFull(const GameState& state, const std::string& resource) {
  const auto stock = state.storages.find(resource);
  return stock != state.storages.end() && stock->second.quantity >= stock->second.capacity;
}

bool HoldsLoot(const ObjectTarget& thing) {
  return thing.type == "Pile" || thing.type == "Dumpster" || thing.type == "LockedShelf";
}

bool IsGate(const ObjectTarget& thing) { return thing.type == "ZoneObstacle"; }

}  // namespace

void SteadyPlayer::TakeTurn(const GameState& state) {
  WatchStocks(state);
  TakeFreeBooster(state);
  if (state.tutorialNode && std::exchange(lastNode, *state.tutorialNode) != *state.tutorialNode)
    FollowCard(state);
  if (!state.craft && (IsDue("windows") || (haveStocksGrown && IsDue("stocks")))) Craft(state);
  if (IsDue("training") && IsFull(state, "Food")) Train(state);
  if (IsDue("city")) Scavenge(state);
  if (IsDue("expedition") && state.crafted.contains("Parasaurolophus")) {
    PutOff("expedition", kExpeditionLook);
    TendExpedition();
  }
}

void SteadyPlayer::WatchStocks(const GameState& state) {
  for (const auto& [resource, stock] : state.storages) {
    const int arrived = stock.quantity - std::exchange(stocks[resource], stock).quantity;
    if (arrived <= 0) continue;
    haveStocksGrown = true;
    // The farm never stops, so food says nothing about the work in hand.
    if (resource == "Food" && state.crafted.contains("Chicken Farm")) continue;
    unitsOnTheWay = std::max(unitsOnTheWay - arrived, 0);
    lastStirSeconds = Time::Now();
  }
  if (state.craft) {
    lastStirSeconds = Time::Now();
    haveStocksGrown = true;
  }
  if (Time::Now() - lastStirSeconds > kLullSecondsForEachZone * std::min(state.zonesOpen, kFarthestZone))
    unitsOnTheWay = std::max(unitsOnTheWay - state.pawns, 0);
}

void SteadyPlayer::Craft(const GameState& state) {
  haveStocksGrown = false;
  PutOff("stocks", kGrowingStocksLook);
  const Chooser choose = [&](const Names& affordable) { return ChooseCraft(affordable, state); };
  if (IsDue("windows")) {
    PutOff("windows", kWindowsLook);
    if (Spend("Dinos", choose)) return;
  }
  Spend("Craft", choose);
}

std::string SteadyPlayer::ChooseCraft(const Names& affordable, const GameState& state) const {
  const std::string node = state.tutorialNode.value_or("");
  const bool isWorthSaving =
      !(IsFull(state, "Wood") && IsFull(state, "Steel")) && Time::Now() - lastStirSeconds < kPatienceSeconds;
  for (const ButtonTarget& row : Rows()) {
    if (node != craftingNode || !Mentions(node, row.name)) continue;
    if (row.enabled) return row.name;
    if (isWorthSaving) return "";
  }
  const auto favourite = std::ranges::find_first_of(kFavourites, affordable);
  return favourite != std::end(kFavourites) ? std::string(*favourite) : affordable.front();
}

// Only with a full storage, so that a craft which takes food has had its chance.
void SteadyPlayer::Train(const GameState& state) {
  PutOff("training", kWindowsLook);
  if (!state.crafted.contains("Gym")) return;
  Spend("Stats", [this](const Names& affordable) {
    return std::ranges::count(affordable, "Running") ? "Running"
                                                     : affordable[trainings++ % affordable.size()];
  });
}

// A tap on the card either opens a craft window or brings its target to the middle of the screen.
bool SteadyPlayer::FollowCard(const GameState& state) {
  if (!state.tutorialNode || state.tutorialNode == craftingNode || !PressIfEnabled("Task")) return false;
  if (!Rows().empty()) {
    craftingNode = *state.tutorialNode;
    CloseWindow();
    return false;
  }

  driver.Run(kCameraSeconds);
  const Vec2 screen = driver.GetEngine().screenSize;
  const auto offCentre = [&](const ObjectTarget& thing) {
    return glm::distance(ScreenPosition(thing), screen / 2.0f);
  };
  const std::vector<ObjectTarget> things = ReadyThings();
  const auto target = std::ranges::min_element(things, {}, offCentre);
  const float aim = kCardAimShare * std::min(screen.x, screen.y);
  return target != things.end() && offCentre(*target) < aim && OrderLoot(*target, state);
}

// Finds, buildings and flocks are seen to at once, loot as hands come free, and a gate when the storages are
// full or nothing else is left.
void SteadyPlayer::Scavenge(const GameState& state) {
  const bool isInNeed = AreHandsFree(state);
  if (!isInNeed && !IsDue("errands")) return;
  PutOff("errands", kWindowsLook);
  PutOff("city", kCityLook);
  if (isInNeed && FollowCard(state)) return;

  const std::vector<ObjectTarget> things = ReadyThings();
  const bool hasPlenty = IsFull(state, "Wood") && IsFull(state, "Steel");
  const auto errand = std::ranges::find_if(
      things, [&](const ObjectTarget& thing) { return !HoldsLoot(thing) && (hasPlenty || !IsGate(thing)); });
  if (errand != things.end()) {
    Order(*errand);
  } else if (things.empty()) {
    PutOff("city", kWindowsLook);
  } else if (isInNeed) {
    const auto loot = std::ranges::find_if(things, HoldsLoot);
    OrderLoot(loot != things.end() ? *loot : things.front(), state);
  }
}

bool SteadyPlayer::OrderLoot(const ObjectTarget& thing, const GameState& state) {
  if (!Order(thing)) return false;
  if (HoldsLoot(thing))
    unitsOnTheWay += kUnitsInAPile[std::min<size_t>(state.zonesOpen, std::size(kUnitsInAPile)) - 1];
  lastStirSeconds = Time::Now();
  return true;
}

bool SteadyPlayer::AreHandsFree(const GameState& state) const {
  return unitsOnTheWay <= state.pawns * kUnitsAheadForEachPawn;
}

}  // namespace Corvane
