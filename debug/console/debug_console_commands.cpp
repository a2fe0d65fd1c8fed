/*
 * Fills the console with commands whose work is done by components in the scene. The commands are
 * added once, in the constructor, while the components come later, as scenes become active. `On`
 * bridges the two: it looks for the component each time a command runs, so no command keeps a
 * pointer into a scene that may be gone. The components are made only in scenes whose container
 * binds `Base`.
 */
#include "debug/console/debug_console_commands.h"

#include "debug/console/console.h"
#include "debug/console/game_commands.h"
#include "debug/console/save_debug_commands.h"
#include "engine/inject/container.h"
#include "engine/scene/scenes.h"
#include "framework/saves/file/save_io.h"
#include "framework/saves/file/save_packer.h"
#include "framework/saves/save_context.h"
#include "game/base/airdrops/airdrop_service.h"
#include "game/base/base.h"
#include "game/economy/ads/interstitials_service.h"
#include "game/foundation/settings/resources_collection.h"

namespace Corvane::Tarnwick {
namespace {

using Arguments = Console::Arguments;

/// Runs `action(set, arguments)` on the scene's `Set`; what it returns, if anything, is the reply.
template <class Set, class Action>
auto On(Action action) {
  return [action](Arguments arguments) -> std::string {
    Set* set = FindInScenes<Set>();
    // With no such component the reply is empty, which looks the same as a command that has
    // nothing to say.
    if (!set) return {};
    // The choice is made while compiling, since an action without a result cannot stand in a
    // `return` for a string.
    if constexpr (std::is_void_v<decltype(action(*set, arguments))>) {
      action(*set, arguments);
      return {};
    } else {
      return action(*set, arguments);
    }
  };
}

void AddStorageCommands(Console& console) {
  using Storages = DebugConsoleStoragesCommands;
  // Pointers to member functions, so that one loop serves all the resources: "wood" becomes
  // `storage.wood.add` and calls `WoodResource` when the command runs.
  const std::pair<const char*, Storages::ResourceGetter> resources[] = {
      {"wood", &ResourcesCollection::WoodResource},
      {"steel", &ResourcesCollection::SteelResource},
      {"food", &ResourcesCollection::FoodResource},
      {"water", &ResourcesCollection::WaterResource}};
  for (const auto& [name, getter] : resources) {
    console.Add({fmt::format("storage.{}.add", name),
                 {"quantity"},
                 fmt::format("Add {} to the storage", name),
                 On<Storages>([getter](Storages& set, Arguments given) {
                   return set.Add(getter, given.Integer(0));
                 })});
  }
  console.Add({"storage.egg.add", {}, "Add egg to the storage", On<Storages>([](Storages& set, Arguments) {
                 return set.AddEgg();
               })});
}

void AddSaveCommands(Console& console) {
  using Set = SaveDebugCommands;
  console.Add({"save.ls", {}, "Print list of all available save snapshots", On<Set>([](Set& set, Arguments) {
                 set.ListSnapshots();
               })});
  console.Add(
      {"save.load", {"index"}, "Load save snapshot at given index", On<Set>([](Set& set, Arguments given) {
         set.LoadSnapshot(given.Integer(0));
       })});
  console.Add(
      {"save.reset", {}, "Reset current save", On<Set>([](Set& set, Arguments) { set.ResetSave(); })});
}

}  // namespace

DebugConsoleCommands::DebugConsoleCommands(Engine& engine) {
  Console& console = engine.Get<Console>();
  console.Add({"airdrop.launch",
               {},
               "Force airdrop launch, ignoring cooldown",
               On<AirdropDebugCommands>([](auto& set, Arguments) { set.LaunchAirplane(); })});
  AddStorageCommands(console);
  console.Add(
      {"ads.inters.set",
       {"show ads"},
       "Enable / disable interstitial ads",
       On<DebugInterstitialsCommands>([](auto& set, Arguments given) { set.SetShowAds(given.Boolean(0)); })});
  AddSaveCommands(console);

  // The handler is static and needs nothing of this object; it works from the scene it is given.
  sceneChanges = engine.Get<Scenes>().ActiveSceneChangedEvent.Subscribe(&AddCommandSets);
}

void DebugConsoleCommands::AddCommandSets(Object& scene) {
  Container* container = scene.NearestContainer();
  // The last test keeps a scene that becomes active again from getting a second set. One kind of
  // component stands for all four, since they are added together below.
  if (!container || !container->HasBinding<Base>() || scene.FindInChildren<SaveDebugCommands>()) return;
  Object& holder = scene.CreateChild("Debug Commands");
  container->AddComponent<AirdropDebugCommands>(holder);
  container->AddComponent<DebugConsoleStoragesCommands>(holder);
  container->AddComponent<DebugInterstitialsCommands>(holder);
  container->AddComponent<SaveDebugCommands>(holder);
}

}  // namespace Corvane::Tarnwick
