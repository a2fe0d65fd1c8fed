/*
 * Tells whether the game still responds by trying it out: FindFreeze lets a Bystander play until
 * WhatIsStuck has nothing to report, and otherwise returns the latest complaint.
 */
#include "tests/drive/checks/responsiveness.h"

#include <fmt/ranges.h>

#include "game/foundation/cameras/level_camera.h"
#include "game/foundation/cameras/raycaster.h"
#include "tests/drive/checks/game_services.h"
#include "tests/drive/driver.h"
#include "tests/drive/players/player.h"

namespace Corvane {
namespace {

using namespace Tarnwick;

/// Gets things out of the way, and no more.
class Bystander : public APlayer {
 public:
  using APlayer::APlayer;

 private:
  void TakeTurn(const GameState&) override {}
};

// Drags half way from the middle to a side, so from 500 to 750 on a screen 1000 wide. The view
// must have changed and come to rest.
bool DoesDragMoveTheView(Driver& driver, float direction) {
  const LevelCamera& camera = GameService<LevelCamera>();
  const Vec3 before = camera.TargetPosition();
  const Vec2 middle = driver.GetEngine().screenSize / 2.0f;
  driver.Drag(middle, middle + Vec2(middle.x * direction / 2, 0));
  return !camera.IsMoving() && camera.TargetPosition() != before;
}

// Names the first need that fails. The step comes before the clock is compared, since it is what
// moves the time.
std::optional<std::string> WhatIsStuck(Driver& driver) {
  const double secondsBefore = Time::Now();
  driver.Step();
  if (Time::Now() == secondsBefore) return "The clock is frozen";
  if (!driver.HasButton("Menu")) return "The interface is covered";
  // At the edge of the city it moves only one way.
  if (!DoesDragMoveTheView(driver, 1) && !DoesDragMoveTheView(driver, -1))
    return "The view cannot be dragged";
  const auto raycasters = GameService<LevelCamera>().Owner().FindAllInChildren<IRaycaster>();
  if (!std::ranges::all_of(raycasters, &IRaycaster::IsRaycasting)) return "The city takes no taps";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindFreeze(Driver& driver, double seconds) {
  // This text stands if the condition is never called; each call replaces it.
  std::optional<std::string> stuck = "The game is not running";
  if (Bystander(driver).PlayUntil([&](const GameState&) { return !(stuck = WhatIsStuck(driver)); }, seconds))
    return std::nullopt;
  return fmt::format("{} at {:.0f} s, showing {}", *stuck, Time::Now(), driver.Texts());
}

}  // namespace Corvane
