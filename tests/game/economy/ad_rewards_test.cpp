/*
 * Plays the shipped game through its offers that pay out for an ad: the two boosters, the
 * airplane's boxes and the doubled expedition haul. Each test first closes the ad early and checks
 * that the extra is withheld, then watches a whole ad and checks that it is given. The analytics
 * file is read last, so that its counts cover both passes. Buttons are pressed by name, so an
 * offer has to be on screen before its press.
 */
#include "engine/camera/camera.h"
#include "game/base/airdrops/airdrop_container.h"
#include "game/base/airdrops/airplane.h"
#include "game/base/dinos/tamed_dinos.h"
#include "game/base/expedition/expedition.h"
#include "game/foundation/settings/pawns_settings.h"
#include "game/pawns/boosters/reinforcement.h"
#include "game/pawns/boosters/speed_up.h"
#include "game/pawns/pawns_service.h"
#include "tests/game/economy/economy_test.h"

namespace Corvane::Tarnwick {
namespace {

using testing::AllOf;
using testing::Contains;

class AdRewards : public EconomyTest {
 protected:
  static Vec2 OnScreen(const Object& object) { return Camera::Main()->WorldToScreenPoint(object.Position()); }

  // Returns void because the ASSERT macros can only return from a void function. The tap follows
  // at once on the wait, while the airplane is still within 250 of the screen's centre.
  void TapTheAirplane() {
    const Object& airplane = Get<Airplane>().Owner();
    const auto isInReach = [&] {
      return glm::distance(OnScreen(airplane), game->GetEngine().screenSize / 2.0f) < 250;
    };
    ASSERT_TRUE(game->RunUntil([&] { return Get<Airplane>().InFlight() && isInReach(); }, 400));
    game->Tap(OnScreen(airplane));
    game->Run(0.5);
  }

  bool ExpeditionReaches(Expedition::EState state) {
    return game->RunUntil([state] { return Camp().GetExpedition().State() == state; }, 600);
  }
};

TEST_F(AdRewards, EachBoosterStartsForAWholeAdAndNotForLess) {
  Get<SpeedUp>().SetAvailable(true, /*free=*/false);
  Get<Reinforcement>().SetAvailable(true, /*free=*/false);
  game->Run(1);
  // Neither booster may start here, and the second pass presses the same buttons again, so an ad
  // closed early must also leave the offer open.
  for (const char* booster : {"SpeedUp", "Invite"}) {
    Press(booster);
    Press("AdClose");
  }
  EXPECT_FALSE(Get<SpeedUp>().Enabled());
  EXPECT_TRUE(Get<PawnsService>().ReinforcementsPawns().empty());

  for (const char* booster : {"SpeedUp", "Invite"}) {
    Press(booster);
    WatchAd();
  }
  EXPECT_TRUE(Get<SpeedUp>().Enabled());
  EXPECT_EQ(Get<PawnsService>().ReinforcementsPawns().size(), Get<PawnsSettings>().reinforcementQuantity);
  EXPECT_THAT(AnalyticsFile(),
              AllOf(Contains("Booster_SpeedUp").Times(1), Contains("Booster_Reinforcement").Times(1)));

  EXPECT_TRUE(game->RunUntil(
      [] { return !Get<SpeedUp>().Enabled() && Get<PawnsService>().ReinforcementsPawns().empty(); }, 300));
}

TEST_F(AdRewards, TheAirplaneDropsItsBoxesForAWholeAdAndTheyAreHauled) {
  Grant({"WaterStorage#1"});
  TapTheAirplane();
  Press("TakeAirdrop");
  Press("AdClose");
  EXPECT_FALSE(Get<AirdropContainer>().IsDropInProgress());
  // The first airplane has to be gone before the next TapTheAirplane, whose wait would otherwise
  // be met by the same flight.
  ASSERT_TRUE(game->RunUntil([] { return !Get<Airplane>().InFlight(); }, 60));

  TapTheAirplane();
  Press("TakeAirdrop");
  WatchAd();
  ASSERT_TRUE(game->RunUntil([] { return Get<AirdropContainer>().BoxCount() > 0; }, 60));
  ASSERT_TRUE(game->RunUntil(
      [] { return StorageOf("Wood").Quantity() > 0 && StorageOf("Water").Quantity() > 0; }, 120));
  EXPECT_THAT(AnalyticsFile(), AllOf(Contains("WaterStorage1_Zone_0"), Contains("Airdrop_Zone_0").Times(1)));
}

TEST_F(AdRewards, AnExpeditionIsDoubledForAWholeAdAndClaimedEitherWay) {
  Grant({"WoodStorage#4", "SteelStorage#4", "WaterStorage#1", "DinoStall#1", "Parasaurolophus#1"});
  Expedition& expedition = Camp().GetExpedition();
  // The most wood an undoubled haul can bring: the storage's capacity times the upper end of the
  // package range.
  const float largestPlainHaul = StorageOf("Wood").Capacity() * Get<ExpeditionSettings>().packageRange.y;

  for (const bool isAdWatched : {false, true}) {
    ASSERT_TRUE(ExpeditionReaches(Expedition::EState::Available));
    // Each round pays the price in water, so it is added again for the second one.
    StorageOf("Water").Add(Get<ExpeditionSettings>().price);
    game->TouchObject(expedition.Dino().Owner().name);
    game->Run(0.5);
    Press("Send");
    ASSERT_TRUE(ExpeditionReaches(Expedition::EState::WaitClaim));
    game->Run(0.5);
    Press("ExpeditionReady");
    Press("Double");
    isAdWatched ? WatchAd() : Press("AdClose");
    Press("Claim");
    // One comparison serves both rounds: the plain haul must stay within the bound, and the
    // doubled one must exceed it.
    EXPECT_EQ(expedition.GetStorage().Count(Named("Wood"), true) > largestPlainHaul, isAdWatched);
  }
  EXPECT_THAT(AnalyticsFile(),
              AllOf(Contains("Expedition_Multiplied").Times(1), Contains("00_Expedition_Finished").Times(2)));
}

}  // namespace
}  // namespace Corvane::Tarnwick
