/*
 * Asks for the airplane's boxes and for a doubled expedition when no ad can be shown. Ads are
 * switched off only once the offer is open, so it is the press on the offer that meets the
 * refusal. Play must go on at normal speed, the extra must not be given, and the request must
 * still be recorded as not available.
 */
#include "engine/camera/camera.h"
#include "game/base/airdrops/airdrop_container.h"
#include "game/base/airdrops/airplane.h"
#include "game/base/dinos/tamed_dinos.h"
#include "game/base/expedition/expedition.h"
#include "game/foundation/settings/expedition_settings.h"
#include "tests/game/economy/economy_test.h"

namespace Corvane::Tarnwick {
namespace {

using testing::Contains;
using testing::StartsWith;

/// What an ad would pay for, asked for when there is no ad to be had.
class NoAds : public EconomyTest {
 protected:
  /// The game has not stopped and nothing waits for an ad.
  void ExpectPlayGoesOn() {
    // A second is enough for a late ad window or a stopped clock to show.
    game->Run(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(game->HasButton("AdClose"));
    EXPECT_FALSE(game->HasButton("AdContinueClose"));
  }
};

TEST_F(NoAds, TheAirplaneDropsNothingAndFliesOn) {
  Grant({"WaterStorage#1"});
  const Object& airplane = Get<Airplane>().Owner();
  const auto onScreen = [&] { return Vec2(Camera::Main()->WorldToScreenPoint(airplane.Position())); };
  // The airplane can be tapped only while it flies near the middle of the screen, so the wait asks
  // for both.
  ASSERT_TRUE(game->RunUntil(
      [&] {
        return Get<Airplane>().InFlight() &&
               glm::distance(onScreen(), game->GetEngine().screenSize / 2.0f) < 250;
      },
      400));
  game->Tap(onScreen());
  game->Run(0.5);
  game->SetHasAds(false);
  Press("TakeAirdrop");
  ExpectPlayGoesOn();
  EXPECT_FALSE(Get<AirdropContainer>().IsDropInProgress());

  // Once the flight is over nothing more can fall from it, so an empty container now means that no
  // box was dropped at all.
  ASSERT_TRUE(game->RunUntil([] { return !Get<Airplane>().InFlight(); }, 60));
  EXPECT_TRUE(Get<AirdropContainer>().GetContainer().IsEmpty());
  EXPECT_THAT(AnalyticsFile(),
              Contains(StartsWith("video_ads_available rewarded get_airdrop not_available")));
}

TEST_F(NoAds, AnExpeditionIsClaimedUndoubled) {
  Grant({"WoodStorage#4", "SteelStorage#4", "WaterStorage#1", "DinoStall#1", "Parasaurolophus#1"});
  Expedition& expedition = Camp().GetExpedition();
  // Sending the expedition costs this much water, and the storage granted above gives it a place.
  StorageOf("Water").Add(Get<ExpeditionSettings>().price);
  game->TouchObject(expedition.Dino().Owner().name);
  game->Run(0.5);
  Press("Send");
  ASSERT_TRUE(game->RunUntil([&] { return expedition.State() == Expedition::EState::WaitClaim; }, 600));
  game->Run(0.5);

  Press("ExpeditionReady");
  game->SetHasAds(false);
  Press("Double");
  ExpectPlayGoesOn();
  Press("Claim");
  const float largestPlainHaul = StorageOf("Wood").Capacity() * Get<ExpeditionSettings>().packageRange.y;
  // Storage capacity times the top of the package range is the most a plain haul can hold, so
  // anything above it would have been doubled.
  EXPECT_LE(expedition.GetStorage().Count(Named("Wood"), true), largestPlainHaul);
  // The refused doubling must not leave the expedition stuck: after Claim it becomes available
  // again.
  EXPECT_TRUE(game->RunUntil([&] { return expedition.State() == Expedition::EState::Available; }, 300));
  EXPECT_THAT(AnalyticsFile(), Contains(testing::AllOf(StartsWith("video_ads_available rewarded"),
                                                       testing::HasSubstr("not_available"))));
}

}  // namespace
}  // namespace Corvane::Tarnwick
