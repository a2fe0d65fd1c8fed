#pragma once

#include "engine/inject/container.h"
#include "engine/scene/scenes.h"
#include "game/world/world.h"
#include "tests/drive/driver.h"
#include "tests/support/temp_folder.h"

namespace Corvane::Tarnwick {

/// The shipped game at its heaviest, loaded from a save: the tutorial done, everything crafted, every gate
/// open, the storages full and items lying all over the city, with every other thing in it still standing.
class LateGame {
 public:
  static constexpr int kPawns = 30;
  static constexpr int kLooseItems = 600;

  explicit LateGame(int64_t pawnCount = kPawns);

  /// Puts the save, and the preferences that go with it, into `folder`.
  static void WriteSave(const std::filesystem::path& folder);
  /// Whether the city has been loaded and the splash has gone.
  static bool IsPlayable();

  template <class T>
  static T& Get() {
    return FindInScenes<World>()->Owner().NearestContainer()->Resolve<T>();
  }

  /// Anywhere that a pawn can walk to.
  static Vec3 Anywhere();
  /// Empties the storages and brings the loose items up to `itemCount`, so that no pawn runs out of
  /// work for some seconds.
  static void SupplyHauling(int itemCount);
  /// As a tap on it and on the popup's button would. False when it takes no order.
  static bool Order(Object& thing);

  Driver* operator->() { return &*driver; }

 private:
  TempFolder data;
  std::optional<Driver> driver;
};

}  // namespace Corvane::Tarnwick
