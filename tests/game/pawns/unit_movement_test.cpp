/*
 * Drives one unit across a small surface and checks that walks and turns come to an end when
 * replaced, stopped or impossible. Each walk appends its destination and final state to a list,
 * which is compared in order.
 */
#include "game/pawns/movement/unit_movement.h"

#include "tests/support/engine_test.h"

namespace Corvane::Tarnwick {
namespace {

using testing::ElementsAre;
using testing::Pair;

class UnitMovementTest : public EngineTest {
 protected:
  UnitMovementTest() {
    Types().Add<UnitMovement>();
    unit = LoadScene(R"({"NavSurface": {"areas": [[-10, -10, 10, 10]]},
                         "children": [{"name": "Unit", "NavAgent": {}, "UnitMovement": {"speed": 4}}]})")
               .FindInChildren<UnitMovement>();
    Step();
  }

  void Walk(float x) {
    unit->MoveTo({x, 0, 0},
                 [this](MovementReport end) { reports.emplace_back(end.destination.x, end.moveStatus); });
  }

  Ref<UnitMovement> unit;
  std::vector<std::pair<float, MoveState>> reports;
};

TEST_F(UnitMovementTest, ReportsEachWalkOnceAlsoOneThatCannotArrive) {
  const RoutineHandle replaced = unit->StartRoutine(unit->MoveToRoutine({0, 0, 9}));
  Walk(5);
  Walk(-5);
  Step(2);
  EXPECT_FALSE(replaced.IsRunning());
  unit->StopMovement();
  // The second stop has no walk left to end, so it must add no report.
  unit->StopMovement();
  Walk(50);
  ASSERT_TRUE(RunUntil([&] { return !unit->IsMoving(); }));

  using enum MoveState;
  // Walk(-5) ends the walk to 5, the stop ends the one to -5, and 50 completes at the surface's
  // edge near 10. The first routine had no callback, so it is absent.
  EXPECT_THAT(reports, ElementsAre(Pair(5, Terminate), Pair(-5, Terminate), Pair(50, Complete)));
  EXPECT_NEAR(unit->Owner().Position().x, 10, 1);
}

TEST_F(UnitMovementTest, ATurnRoutineAlwaysEnds) {
  const auto turn = [&](Vec3 direction) { return unit->StartRoutine(unit->RotateToRoutine(direction, 1)); };
  const RoutineHandle overtaken = turn(kRight);
  const RoutineHandle last = turn(-kRight);
  ASSERT_TRUE(RunUntil([&] { return !overtaken.IsRunning() && !last.IsRunning(); }, 1));
  EXPECT_NEAR(unit->Owner().Forward().x, -1, 1e-3);

  const RoutineHandle nowhere = turn(Vec3(0));
  EXPECT_TRUE(RunUntil([&] { return !nowhere.IsRunning(); }, 0.1f));
  Walk(5);
  // A turn started during a walk is over at once.
  EXPECT_FALSE(turn(kForward).IsRunning());
}

}  // namespace
}  // namespace Corvane::Tarnwick
