/*
 * Opens the legendary chest for free and for an ad, and checks the rolls behind it. The flow tests
 * need the stage that SetUp places in the camp: loot views appear there, covered by blinds until
 * they are revealed, and the loot is granted only on Claim. Blinds and Grants count the covered
 * views and the granted items, so a test can compare the two.
 */
#include "game/economy/loot_boxes/loot_box_views.h"
#include "game/economy/loot_boxes/loot_kinds.h"
#include "game/foundation/cameras/game_cameras_service.h"
#include "tests/game/economy/economy_test.h"

namespace Corvane::Tarnwick {
namespace {

using LootBoxes::LootResult;

class LootBoxFlow : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    Resources::Current().LoadTemplate("LootBoxes/Stage").Instantiate(Camp().Owner()).SetPosition({0, 0, -8});
    // One frame for the new stage to come alive before a test uses it.
    game->Step();
  }

  bool ShowsButton(std::string_view name) {
    return game->RunUntil([&] { return game->HasButton(name); });
  }

  static int Blinds() {
    return static_cast<int>(std::ranges::count_if(FindAllInScenes<LootView>(), [](LootView* view) {
      return view->Owner().FindChild("Blind")->IsActive();
    }));
  }

  // Counts grants by their log lines, so it works after the loot views are gone.
  auto Grants() const {
    return std::ranges::count_if(log.infos, [](const std::string& line) { return line.starts_with("Got "); });
  }
};

TEST_F(LootBoxFlow, ARollKeepsToItsCountsAndWeights) {
  int rolls = 2000;
  int draws = 0;
  int gemDraws = 0;
  while (rolls-- > 0) {
    const std::vector<LootResult> results = Get<LegendaryChest>().Open();
    ASSERT_THAT(results.size(), testing::AnyOf(2, 3));
    ASSERT_THAT(results.front().count, testing::AllOf(testing::Ge(100), testing::Le(200)));
    // The first result is the guaranteed one, checked above by its count; only the one or two
    // after it are drawn by weight.
    for (const LootResult& drawn : std::span(results).subspan(1)) {
      ++draws;
      gemDraws += drawn.lootType->AssetName() == "Gems";
    }
  }
  // One or two draws a roll average 1.5, which makes 3000 over 2000 rolls. The margins leave room
  // for chance.
  EXPECT_NEAR(draws, 3000, 100);
  EXPECT_NEAR(1.0 * gemDraws / draws, 2.0 / 5, 0.03);
}

TEST_F(LootBoxFlow, TheMagnifierAddsByItsRemainderAndRoundsHalvesToEven) {
  const auto& level = Resources::Current().Load<LevelMagnifier>("LootBoxes/Magnifiers/Level");
  const struct {
    int level, step, count;
  } cases[] = {{4, 4, 10}, {5, 4, 12}, {6, 4, 15}, {7, 4, 18}, {8, 4, 10}, {4, 0, 20}};
  for (const auto& expected : cases) {
    Get<ILevelProvider>().MoveTo(expected.level);
    const LootBoxes::Loot loot{
        .count = {10, 10}, .magnifier = &level, .magnifierStep = expected.step, .magnifyingPercent = 0.25f};
    EXPECT_EQ(loot.Calculate().count, expected.count) << "at level " << expected.level;
  }
}

TEST_F(LootBoxFlow, AFreeBoxOpensAndIsClaimed) {
  Get<LegendaryChest>().ReceiveForFree();
  EXPECT_EQ(FindInScenes<GameCamerasService>()->CurrentCameraType(), CameraType::LootBox);
  EXPECT_FALSE(game->HasButton("Claim"));
  ASSERT_TRUE(ShowsButton("Claim"));
  EXPECT_FALSE(FindInScenes<LootBoxViewParent>()->LootBoxViewInstance());
  EXPECT_EQ(Blinds(), 0);

  // Counted before Claim, which removes the views.
  const auto results = std::ssize(FindAllInScenes<LootView>());
  Press("Claim");
  EXPECT_EQ(Grants(), results);
  EXPECT_FALSE(FindInScenes<LootView>());
}

TEST_F(LootBoxFlow, AnAdBoxStaysCoveredUntilAnAdIsWatchedWithoutAClick) {
  Get<LegendaryChest>().ReceiveForAd();
  ASSERT_TRUE(ShowsButton("Watch an ad"));
  EXPECT_FALSE(game->HasButton("RefuseClose"));
  const int results = Blinds();
  Press("Watch an ad");
  // A tap on the picture makes the ad count as clicked, so even when it is watched to its end the
  // blinds stay and the refusal is offered.
  Press("AdPicture");
  WatchAd();
  EXPECT_EQ(Blinds(), results);
  EXPECT_TRUE(game->HasButton("RefuseClose"));

  Press("Watch an ad");
  WatchAd();
  EXPECT_EQ(Blinds(), 0);
  EXPECT_FALSE(game->HasButton("RefuseClose"));
  // Uncovering the loot grants nothing yet; that is left to Claim.
  EXPECT_EQ(Grants(), 0);
  Press("Claim");
  EXPECT_EQ(Grants(), results);
}

}  // namespace
}  // namespace Corvane::Tarnwick
