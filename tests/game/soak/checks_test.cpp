/*
 * Provokes faults in a running camp and matches what the soak's checks report about them. The
 * audit and the freeze search are first run on a sound game, where they have to stay silent, so a
 * check that always complains fails as well.
 */
#include "framework/core/input/input_provider.h"
#include "game/foundation/cameras/level_camera.h"
#include "game/foundation/tools/clock_stop.h"
#include "game/world/world.h"
#include "tests/drive/checks/audit.h"
#include "tests/drive/checks/claims.h"
#include "tests/drive/checks/responsiveness.h"
#include "tests/drive/checks/soak.h"
#include "tests/game/base/camp_test.h"

namespace Corvane::Tarnwick {
namespace {

using namespace testing;

/// Each check of the soak is shown the fault that it is there to find.
using SoakChecks = CampTest;

TEST_F(SoakChecks, TheAuditFindsWhatIsMadeLostOrNegative) {
  Audit audit;
  game->Run(2);
  EXPECT_THAT(audit.Faults(), IsEmpty());

  StorageOf("Wood").Add(1000);
  StorageOf("Steel").Remove(1);
  game->Run(2);
  // The two edits have to give these five faults between them, in whatever order, and no sixth.
  EXPECT_THAT(audit.Faults(),
              UnorderedElementsAre(StartsWith("Wood changed by +1000"), EndsWith("overflows"),
                                   StartsWith("Steel changed by -1"), "Steel is negative in storage",
                                   EndsWith("has a negative count")));
}

TEST_F(SoakChecks, TheRollCallFindsOnlyTheClaimsThatNoPawnHolds) {
  Pickables& ground = Get<World>().GetPickables();
  ground.BurstSpawn(Named("Wood"), 3, Camp().PawnSpawnPoint().Position(), 1);
  // Waits for a delivery to be under way, so that claims which pawns do hold exist and must be
  // left out of the list.
  ASSERT_TRUE(game->RunUntil([] { return StorageOf("Wood").DeliveringQuantity() > 0; }, 30));
  StorageOf("Steel").ClaimDelivery(2);
  ground.Add(Named("Food"), Vec3(0))->Claim();

  EXPECT_THAT(QuitAndListClaims(game->GetEngine()),
              ElementsAre(HasSubstr("2 promised places"), HasSubstr("1 claim")));
}

TEST_F(SoakChecks, AFreezeIsToldFromAnOpenWindow) {
  constexpr double kSeconds = 4;
  game->Press("Menu");
  EXPECT_EQ(FindFreeze(*game, kSeconds), std::nullopt);
  {
    const ClockStop stop;
    EXPECT_THAT(FindFreeze(*game, kSeconds), Optional(StartsWith("The clock is frozen")));
  }
  Get<LevelCamera>().ToggleRaycasters(false);
  EXPECT_THAT(FindFreeze(*game, kSeconds), Optional(StartsWith("The city takes no taps")));
  // The raycasters are still off, so this also shows that the drag is reported ahead of the taps.
  Get<IInputProvider>().Disable();
  EXPECT_THAT(FindFreeze(*game, kSeconds), Optional(StartsWith("The view cannot be dragged")));
}

TEST_F(SoakChecks, TheHeapFigureSeesWhatIsKept) {
  const size_t before = HeapBytesInUse();
  // The scene's name keeps its 4 MiB beyond this line. A rise of 3 MiB is enough, which leaves
  // room for 1 MiB freed elsewhere.
  game->GetEngine().Get<Scenes>().Active().name.reserve(4 << 20);
  EXPECT_GE(HeapBytesInUse(), before + (3 << 20));
}

}  // namespace
}  // namespace Corvane::Tarnwick
