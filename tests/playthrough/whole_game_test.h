#pragma once

#include <cstdlib>

#include <gmock/gmock.h>

#include "tests/drive/driver.h"
#include "tests/support/temp_folder.h"

namespace Corvane::Tarnwick {

inline constexpr double kMinute = 60;

/// The shipped game, played by taps alone, in as many sittings as a test likes. None may log an error.
class WholeGameTest : public testing::Test {
 protected:
  void TearDown() override { Quit(); }

  /// Quits, if the game runs, and starts it on the same data.
  void Launch(uint64_t seed, Vec2Int size) {
    Quit();
    game.emplace(DriverSetup{.dataFolder = data.Path(), .seed = seed, .size = size});
  }

  /// Quits, and leaves the next launch a new game.
  void Erase() {
    Quit();
    std::filesystem::remove_all(data.Path());
  }

  TempFolder data;
  std::optional<Driver> game;

 private:
  void Quit() {
    if (game) EXPECT_THAT(game->Errors(), testing::IsEmpty());
    game.reset();
  }
};

/// The seeds from 1 to `usualCount`. TARNWICK_SEEDS=40 tries that many instead.
inline auto SeedRange(int usualCount) {
  const char* count = std::getenv("TARNWICK_SEEDS");
  return testing::Range(1, (count ? std::atoi(count) : usualCount) + 1);
}

}  // namespace Corvane::Tarnwick
