#pragma once

#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/inject/container.h"
#include "engine/scene/scenes.h"
#include "framework/core/flow/splash.h"
#include "framework/saves/save_scheduler.h"
#include "game/base/base.h"
#include "game/base/crafting/craft_process.h"
#include "game/base/crafting/crafts_service.h"
#include "game/base/storages/storage.h"
#include "game/foundation/settings/resource.h"
#include "game/saves/nasty_saver.h"
#include "tests/drive/driver.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace Corvane::Tarnwick {

/// The shipped game, just past its splash, without its comics and its tutorial.
class CampTest : public testing::Test {
 protected:
  static constexpr char kStoryFile[] = "Game/Tutorial.json";

  CampTest() { assets.Write(kStoryFile, "{}"); }

  void SetUp() override { Restart(); }

  /// Quits, if the game runs, and starts it on the same data.
  void Restart() {
    const bool isFirst = !game;
    DriverSetup setup{.dataFolder = data.Path(), .prepare = prepare};
    setup.assetFolders.insert(setup.assetFolders.begin(), assets.Path());
    game.emplace(setup);
    if (isFirst) {
      game->Run(1);
      game->Press("Accept");
    }
    ASSERT_TRUE(game->RunUntil([] { return FindInScenes<Base>() && !FindInScenes<SplashView>(); }));
    game->Run(1);
  }

  /// Gives texts of the test's own a row each, the same in every language, below the shipped rows.
  void AddTexts(std::initializer_list<std::string_view> texts) const {
    std::ostringstream table;
    table << std::ifstream(ShippedAssetFolders().front() / "Lexpack.csv").rdbuf() << "=Test\n";
    for (const std::string_view text : texts) table << text << ',' << text << ',' << text << '\n';
    assets.Write("Lexpack.csv", table.str());
  }

  /// Restarts on a save whose sections `damage` has changed.
  void RestartWith(const std::function<void()>& damage) {
    NastySaver& saver = Get<NastySaver>();
    saver.CollectState();
    damage();
    Get<Saves::ISaveScheduler>().PerformSave();
    saver.savingPaused = true;
    Restart();
  }

  /// Presses the button, and lets whatever it opens settle.
  void Press(std::string_view button) {
    game->Press(button);
    game->Run(0.5);
  }

  template <class T>
  static T& Get() {
    return Camp().Owner().NearestContainer()->Resolve<T>();
  }
  static Base& Camp() { return *FindInScenes<Base>(); }
  static CraftsService& Crafts() { return Get<CraftsService>(); }

  static const Resource* Named(const std::string& name) {
    return &Resources::Current().Load<Resource>("Settings/_TW/Resources/" + name);
  }
  /// "Tent#2".
  static const CraftableLevel* Level(const std::string& name) {
    return &Resources::Current().Load<CraftableLevel>("Settings/_TW/Craftables/" + name);
  }
  static Storage& StorageOf(const std::string& resource) {
    return *Camp().GetStorageByResource(Named(resource));
  }

  /// Has the levels crafted at once, for nothing.
  static void Grant(std::initializer_list<std::string> levels) {
    for (const std::string& name : levels) {
      Crafts().StartCraftProcess(Level(name), CraftState::Crafting);
      std::shared_ptr(Crafts().GetCraftProcess())->AddWork(1e6f);
    }
  }

  LogCapture log;
  /// Set in a derived fixture's constructor, it runs on each new engine before the game starts.
  std::function<void(Engine&)> prepare;
  /// What a derived fixture's constructor writes here stands in for shipped files.
  TempFolder assets;
  TempFolder data;
  std::optional<Driver> game;
};

}  // namespace Corvane::Tarnwick
