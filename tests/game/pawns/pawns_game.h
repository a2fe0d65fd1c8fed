#pragma once

#include "engine/scene/scenes.h"
#include "game/pawns/pawn.h"
#include "game/pawns/pawns_service.h"
#include "game/world/world.h"
#include "tests/game/base/camp_test.h"

namespace Corvane::Tarnwick {

/// The shipped camp without the tutorial, in a small city that has one job of every kind.
class PawnsGame : public CampTest {
 protected:
  PawnsGame();
  void SetUp() override;

  template <class T>
  static T& InCity(const std::string& name) {
    return Get<World>().Owner().FindChild("Zones/Zone/" + name)->Get<T>();
  }

  static int OnTheGround(const std::string& resource);
  static const PawnsService::PawnList& AllPawns() { return Get<PawnsService>().AllPawns(); }
  static Pawn& FirstPawn() { return *AllPawns().front(); }

  /// As a tap on the object and then on the popup's button would.
  static void Order(const std::string& name);
  /// Runs until, for a second, every pawn has stood idle with empty hands and no storage has had a claim on
  /// it.
  [[nodiscard]] bool Settles(double seconds = 300);

 private:
  static bool IsCampAtRest();
};

}  // namespace Corvane::Tarnwick
