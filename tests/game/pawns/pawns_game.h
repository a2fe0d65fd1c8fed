#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/inject/container.h"
#include "engine/scene/scenes.h"
#include "game/base/base.h"
#include "game/base/storages/storage.h"
#include "game/foundation/settings/resource.h"
#include "game/pawns/pawn.h"
#include "game/pawns/pawns_service.h"
#include "game/world/world.h"
#include "tests/drive/driver.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace Corvane::Tarnwick {

/// The whole game with its real camp, and a small city that has one job of every kind.
class PawnsGame : public testing::Test {
 protected:
  PawnsGame();

  void Restart();

  template <class T>
  static T& Service() {
    return FindInScenes<World>()->Owner().NearestContainer()->Resolve<T>();
  }

  template <class T>
  static T& Named(std::string_view name) {
    for (T* candidate : FindAllInScenes<T>(Among::All)) {
      if (candidate->Owner().name == name) return *candidate;
    }
    throw std::runtime_error(fmt::format("There is no {}", name));
  }

  static const Resource* ResourceNamed(const std::string& name);
  static const CraftableLevel* LevelNamed(const std::string& name);
  static Storage& StorageOf(const std::string& resource);
  static int OnTheGround(const std::string& resource);
  static const PawnsService::PawnList& AllPawns() { return Service<PawnsService>().AllPawns(); }
  static Pawn& FirstPawn() { return *AllPawns().front(); }

  /// Makes the levels crafted, at no cost.
  void Grant(std::initializer_list<std::string> levels);
  /// As a tap on the object and then on the popup's button would.
  static void Order(std::string_view name);
  /// Whether every pawn stands idle with empty hands and no storage expects anything.
  static bool IsCampAtRest();
  /// Runs until the camp has been at rest for a second.
  [[nodiscard]] bool Settles(double seconds = 300);

  LogCapture log;
  TempFolder assets;
  TempFolder data;
  std::optional<Driver> game;
};

}  // namespace Corvane::Tarnwick
