/*
 * Builds one late-game save per process, copies it wherever it is wanted, and starts games from
 * the copies. The save takes two runs of the game on one folder: the first opens the gates and
 * edits the save's sections, the second loads the result, fills the storages and scatters items.
 * The static helpers find their services through the scenes currently loaded, so they need a
 * running game; WriteSave needs none, since it starts its own.
 */
#include "tests/bench/late_game.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_surface.h"
#include "framework/core/flow/splash.h"
#include "framework/saves/save_scheduler.h"
#include "game/base/base.h"
#include "game/base/crafting/crafts_service.h"
#include "game/base/storages/storage.h"
#include "game/foundation/cameras/level_camera.h"
#include "game/pawns/pawns_service.h"
#include "game/saves/comics_save.h"
#include "game/saves/craft_save.h"
#include "game/saves/nasty_saver.h"
#include "game/saves/tutorials_save.h"
#include "game/tutorials/tutorial.h"
#include "game/tutorials/tutorial_node.h"
#include "game/world/interaction/clickable.h"
#include "game/world/objects/obstacle.h"
#include "game/world/objects/pile.h"
#include "game/world/parts/visuals_controller.h"
#include "game/world/zone.h"

namespace Corvane::Tarnwick {
namespace {

// Anywhere() measures reachability from this point, so it has to lie on walkable ground itself.
constexpr Vec3 kFireside{0, 0, -2};

void AwaitPlay(Driver& driver) {
  if (!driver.RunUntil(LateGame::IsPlayable, 30)) throw std::runtime_error("The game did not start");
}

void FinishStory() {
  auto& tutorials = LateGame::Get<TutorialsSave>();
  for (const ITutorial* tutorial : FindAllInScenes<ITutorial>()) tutorials.SetTutorial(tutorial->ID(), true);
  for (const ITutorialNode* node : FindAllInScenes<ITutorialNode>()) tutorials.SetNode(node->ID(), true);
  for (const char* comic : {"Settings/_TW/Comics/Opening", "Settings/_TW/Comics/Ending"})
    LateGame::Get<ComicsSave>().finishedComics.push_back(&Resources::Current().Load<ComicSetup>(comic));
}

// Replaces the crafted levels with the last level of each craftable in both lists. Each craftable
// must have at least one level, since back() is taken unchecked.
void CraftEverything() {
  const auto& crafts = LateGame::Get<CraftsService>();
  auto& crafted = LateGame::Get<CraftSave>().craftedLevels;
  crafted.clear();
  for (const CraftList* list : {&crafts.GetCraftList(), &crafts.DinoCraftList()}) {
    for (const ACraftable* craftable : list->list)
      crafted.push_back(CraftSave::CraftLevel::Of(*craftable->Levels().back()));
  }
}

void OpenGates() {
  for (ZoneBlocker* gate : FindAllInScenes<ZoneBlocker>()) {
    // A gate may lack a pile or an obstacle, and those are skipped when absent.
    if (auto* pile = gate->Owner().Find<Pile>()) pile->Remove();
    if (auto* obstacle = gate->Owner().Find<Obstacle>()) obstacle->Save();
    gate->Owner().Get<VisualsController>().Set(VisualsState::Final);
  }
}

/// Brings the items on the ground up to `count`, as many of each resource.
void ScatterItems(size_t count) {
  Pickables& pickables = LateGame::Get<World>().GetPickables();
  const auto& storages = LateGame::Get<Base>().Storages();
  for (const Ref<Storage>& storage : storages) {
    // The share is a whole-number division: 600 items over 7 storages give 85 of each resource,
    // 595 in all. Items already lying there count, so nothing is added to a resource that has its
    // share, and nothing is taken away from one that has more.
    while (pickables.OfResource(storage->GetResource()).size() < count / storages.size())
      pickables.Add(storage->GetResource(), LateGame::Anywhere());
  }
}

void MakeSave(const std::filesystem::path& folder) {
  {
    // The inner scope destroys this game before the second one opens the same folder.
    Driver first({.dataFolder = folder});
    first.Run(1);
    first.Press("Accept");
    AwaitPlay(first);
    OpenGates();
    NastySaver& saver = LateGame::Get<NastySaver>();
    // Collected before the edits below, so that they are laid over the world's own state and not
    // the reverse.
    saver.CollectState();
    saver.savingPaused = true;
    FinishStory();
    CraftEverything();
    LateGame::Get<Saves::ISaveScheduler>().PerformSave();
  }
  Driver second({.dataFolder = folder});
  AwaitPlay(second);
  for (const Ref<Storage>& storage : LateGame::Get<Base>().Storages()) storage->Add(storage->Deficit());
  ScatterItems(LateGame::kLooseItems);
}

}  // namespace

LateGame::LateGame(int64_t pawnCount) {
  WriteSave(data.Path());
  AwaitPlay(driver.emplace(DriverSetup{.dataFolder = data.Path()}));
  PawnsService& pawns = Get<PawnsService>();
  // Pawns are only added: when the save already holds more than `pawnCount`, they all stay.
  while (std::ssize(pawns.AllPawns()) < pawnCount) {
    pawns.SpawnDefaultPawn();
    driver->Step(10);
  }
  driver->Run(30);
}

void LateGame::WriteSave(const std::filesystem::path& folder) {
  Log::EchoFrom(Log::Level::Error);
  // Shared by all calls in the process and filled by the first, so later calls only pay for the
  // copy.
  static const TempFolder original;
  if (std::filesystem::is_empty(original.Path())) MakeSave(original.Path());
  std::filesystem::copy(original.Path(), folder, std::filesystem::copy_options::recursive);
}

bool LateGame::IsPlayable() { return FindInScenes<World>() && !FindInScenes<SplashView>(); }

Vec3 LateGame::Anywhere() {
  const Bounds& city = Get<LevelCamera>().MovementBounds();
  while (true) {
    // The offsets run half the size to either side of the center: with center 10 and size 40, x
    // falls between -10 and 30. Points that cannot be reached from the fireside are drawn again.
    const Vec3 point =
        city.center + city.size * Vec3(Random().Range(-0.5f, 0.5f), 0, Random().Range(-0.5f, 0.5f));
    if (NavSurface::Current()->CanReach(kFireside, point, 0.01f)) return point;
  }
}

void LateGame::SupplyHauling(int itemCount) {
  for (const Ref<Storage>& storage : Get<Base>().Storages()) {
    storage->Remove(storage->Quantity());
    // Withdraws more promises of room than were made, which lets any number of pawns haul at once.
    storage->CancelDelivery(itemCount - storage->DeliveryDeficit());
  }
  ScatterItems(itemCount);
}

bool LateGame::Order(Object& thing) {
  // The white outline is what marks a thing as open to an order; with another color the
  // interaction is never touched.
  if (thing.Get<AWorldObject>().GetColor() != OutlineColor::White) return false;
  thing.Get<IClickable>().GetInteraction()->acceptAction();
  return true;
}

}  // namespace Corvane::Tarnwick
