/*
 * Replaces the game's city and tutorial with small authored ones and gives tests the means to
 * order work and wait for it to finish. The files are written in the constructor, so they are in
 * place before SetUp runs. A test typically gives an order, lets the camp settle, and then counts
 * what lies in storages and on the ground. Settling is judged from the outside, by polling pawns
 * and storages after each frame.
 */
#include "tests/game/pawns/pawns_game.h"

#include "game/pawns/body/equipment.h"
#include "game/pawns/body/inventory.h"
#include "game/pawns/pawn_brain.h"
#include "game/world/interaction/clickable.h"
#include "game/world/interaction/interaction.h"

namespace Corvane::Tarnwick {
namespace {

// InCity looks objects up by name under Zones/Zone, so a renamed or moved entry breaks the tests
// that use it. World's own fields name children too, such as Pickables and Home. Fields given
// beside a template change that one object: the Sticks hold 30 wood, a number that tests count on.
constexpr std::string_view kCity = R"({
  "World": {"pickableHolder": "Pickables", "interactiveRoot": "Zones", "homePoint": "Home", "airdropContainer": "Airdrop Container"},
  "NavSurface": {"areas": [[-40, -40, 40, 50]]},
  "children": [{"name": "Home", "position": [0, 0, 26]}, {"name": "Pickables"}, {"name": "Zones", "children": [
    {"name": "Zone", "uid": "zone", "Zone": {"unlockedOnStart": true}, "children": [
      {"name": "Sticks", "template": "World/Piles/DeadWoodA", "uid": "sticks", "position": [0, 0, 30],
       "ResourceContainer": {"resources": [{"resourceType": "Settings/_TW/Resources/Wood", "quantity": 30}]}},
      {"name": "Log", "template": "World/Piles/FallenLog", "uid": "log", "position": [8, 0, 30]},
      {"name": "Second log", "template": "World/Piles/FallenLog", "uid": "log2", "position": [16, 0, 30]},
      {"name": "Thicket", "template": "World/Piles/ThicketA", "uid": "thicket", "position": [24, 0, 32]},
      {"name": "Blocks", "template": "World/Piles/ConcreteBlocks", "uid": "blocks", "position": [32, 0, 32]},
      {"name": "Misfit", "template": "World/Piles/DeadWoodA", "uid": "misfit", "position": [32, 0, 22],
       "Pile": {"instrument": "Settings/_TW/Craftables/Pachycephalosaur#1"}},
      {"name": "Shelf", "template": "World/Shelves/ShopShelf", "uid": "shelf", "position": [-8, 0, 30],
       "ResourceContainer": {"resources": [{"resourceType": "Settings/_TW/Resources/Food", "quantity": 20}]}},
      {"name": "Shop", "template": "World/Buildings/Grocery", "uid": "shop", "position": [0, 0, 43]},
      {"name": "Key", "template": "World/Finds/CarKey", "uid": "key", "position": [-14, 0, 30]},
      {"name": "Egg", "template": "World/Finds/EggNest", "uid": "egg", "position": [-19, 0, 30]},
      {"name": "Coil", "template": "World/Finds/TowerCoil", "uid": "coil", "position": [-24, 0, 30]},
      {"name": "Gate", "template": "World/Obstacle", "uid": "gate", "position": [-16, 0, 42],
       "Obstacle": {"resourceType": "Settings/_TW/Resources/CarKey"}},
      {"name": "Flock", "template": "World/Flock", "uid": "flock", "position": [20, 0, 44],
       "overrides": {"Raptor 1": {"Raptor": {"foodQuantity": 5, "harvestWork": {"maxWorkers": 0}}},
                     "Raptor 2": {"Raptor": {"foodQuantity": 5}}}}]}]}]})";

}  // namespace

PawnsGame::PawnsGame() {
  assets.Write("Game/City.json", kCity);
  assets.Write("Game/Tutorial.json", "{}");
}

void PawnsGame::SetUp() {
  CampTest::SetUp();
  // No interstitial is to stop the clock.
  game->SetHasAds(false);
}

// Counts loose pickables alone, so a check that nothing was lost has to add what the storages
// hold.
int PawnsGame::OnTheGround(const std::string& resource) {
  return static_cast<int>(Get<World>().GetPickables().OfResource(Named(resource)).size());
}

// Calls the interaction's accept action directly, with no popup in between. It only gives the
// order: the work is done in the frames that the test runs afterwards. The object must have an
// interaction to offer at that moment, since the result is used unchecked.
void PawnsGame::Order(const std::string& name) { InCity<IClickable>(name).GetInteraction()->acceptAction(); }

bool PawnsGame::IsCampAtRest() {
  const auto isAtRest = [](const Ref<Pawn>& pawn) {
    return pawn->Brain().CurrentState() == PawnBrain::State::Idling && !pawn->IsMoving() &&
           !pawn->IsMountDino() && !pawn->GetEquipment().IsEquipped() && !pawn->GetInventory().IsLoaded();
  };
  // Nothing is on its way in, nothing in stock is claimed, and the quantity on display has caught
  // up with the real one.
  const auto isSettled = [](const Ref<Storage>& storage) {
    return storage->DeliveringQuantity() == 0 && storage->UnclaimedQuantity() == storage->Quantity() &&
           storage->DisplayQuantity() == storage->Quantity();
  };
  return std::ranges::all_of(AllPawns(), isAtRest) && std::ranges::all_of(Camp().Storages(), isSettled);
}

bool PawnsGame::Settles(double seconds) {
  // Starts from now, so even a camp already at rest has to stay so for a full second.
  double restingSince = Time::Now();
  return game->RunUntil(
      [&] {
        // Any busy frame starts the second again. Rest from 12.0 with a pawn busy at 12.5 ends the
        // wait after 13.5, not 13.0, so a short pause between two jobs does not pass for the end.
        // False comes back if the limit runs out first.
        if (!IsCampAtRest()) restingSince = Time::Now();
        return Time::Now() - restingSince > 1;
      },
      seconds);
}

}  // namespace Corvane::Tarnwick
