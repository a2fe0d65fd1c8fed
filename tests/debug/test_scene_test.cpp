/*
 * Drives the test scene through its panel of buttons and checks what each tester does to the game.
 * SetUp starts the driver in that scene and waits until the base is there and the splash view is
 * gone. From then on a test either clicks panel buttons directly through Click or presses them as
 * a player would through the driver. Results are read from services, scene objects, texts on show
 * and the captured log.
 */
#include "debug/debug_tools.h"
#include "debug/gizmos/scene_gizmos.h"
#include "debug/testers/debug_buttons.h"
#include "engine/animation/animator.h"
#include "engine/platform/platform.h"
#include "framework/shop/shop.h"
#include "framework/shop/shop_item.h"
#include "game/base/airdrops/airplane.h"
#include "game/economy/panel/shop_window.h"
#include "game/foundation/levels/level_instance_parent.h"
#include "game/foundation/levels/level_provider.h"
#include "game/ui/billboards/contents_billboards.h"
#include "game/ui/billboards/progress_billboards.h"
#include "game/ui/popups/airdrop_popup.h"
#include "game/ui/popups/clickable_popup.h"
#include "game/world/dinos/dino_hunted.h"
#include "game/world/objects/meta_container.h"
#include "game/world/objects/pile.h"
#include "game/world/zone.h"
#include "tests/debug/debug_test.h"

namespace Corvane::Tarnwick {
namespace {

using namespace testing;

class TestScene : public DebugTest {
 protected:
  void SetUp() override {
    game.emplace(DriverSetup{.dataFolder = data.Path(), .scene = kTestScene});
    game->Run(1);
    game->Press("Accept");
    // A failed ASSERT leaves SetUp at once, and GoogleTest then skips the test's body.
    ASSERT_TRUE(game->RunUntil([] { return FindInScenes<Base>() && !FindInScenes<SplashView>(); }));
    game->Run(1);
  }

  // Paths start at the active scene, with slashes between parent and child.
  static Object& At(std::string_view path) {
    return *Ref<Object>(Engine::Current().Get<Scenes>().Active().FindChild(path));
  }

  /// Presses buttons of the list, whatever covers it.
  void Click(std::initializer_list<std::string> names) {
    for (const std::string& name : names) {
      At("Test Panel/List/Content/" + name).Get<Button>().Click();
      // One step per click, so that each press has taken effect before the next one is made.
      game->Step();
    }
  }

  // The ASSERT ends only this helper. The caller goes on after a failure, so one missing button
  // may bring further failures behind it.
  void PressOnceShown(std::string_view name) {
    ASSERT_TRUE(game->RunUntil([&] { return game->HasButton(name); })) << name;
    game->Run(1);
    game->Press(name);
  }
};

TEST_F(TestScene, BaseAndCraftTestersFillAndBuild) {
  game->Press("Add wood");
  EXPECT_EQ(StorageOf("Wood").Quantity(), 1);
  Click({"Add steel", "Add food"});
  // Without their storages steel and food have nowhere to go, so the first clicks leave steel at
  // 0. After the grant one click each makes the sum 2.
  EXPECT_EQ(StorageOf("Steel").Quantity(), 0);
  Grant({"SteelStorage#1", "FoodStorage#1"});
  Click({"Add steel", "Add food"});
  EXPECT_EQ(StorageOf("Steel").Quantity() + StorageOf("Food").Quantity(), 2);

  Click({"Start craft"});
  // The number of clicks a craft needs is left open; 100 rounds is the bound that keeps a stuck
  // craft from looping for good.
  for (int round = 0; round < 100 && Crafts().HasCraftProcess(); ++round)
    Click({"Craft resource", "Craft work"});
  EXPECT_TRUE(Crafts().IsLevelCrafted(Level("Tent#1")));
}

TEST_F(TestScene, WorldTestersMovePilesAndContainers) {
  Click({"Count available", "Claim two", "Loan two", "Count available", "Print"});
  // Six are available at first. Claiming two leaves four, and the loan takes no more off, so the
  // second count is 4 and not 2. The matcher ignores order and other lines.
  EXPECT_THAT(log.infos, IsSupersetOf({"6", "4"}));

  Click({"Loot billboard", "Unpack billboard"});
  EXPECT_TRUE(FindInScenes<WorkReceiverBillboard>() && FindInScenes<ResourceContainerBillboard>());
  // Two pieces of loot work finish one billboard, and two first and one second resource the other;
  // both must then be gone.
  Click({"Loot work", "Loot work", "Unpack first", "Unpack first", "Unpack second"});
  EXPECT_FALSE(FindInScenes<WorkReceiverBillboard>() || FindInScenes<ResourceContainerBillboard>());

  Click({"Scavenge 1", "Scavenge 2", "Scavenge 3"});
  EXPECT_TRUE(game->RunUntil([] { return std::ranges::all_of(FindAllInScenes<Pile>(), &Pile::IsOpen); }, 90));
}

TEST_F(TestScene, WindowTestersShowEachState) {
  const struct {
    const char* button;
    const char* text;
  } cards[] = {{"No tool", "Scavenging"},
               {"Blocked card", "Blocked"},
               {"Tool missing", "Chainsaw Level 2"},
               {"Key missing", "Car Key: 10"},
               {"Tool present", "Chainsaw Level 2"},
               {"Key present", "Car Key: 10"}};
  // The cards are shown one after another in the same run, with half a second for each to appear
  // before the texts are read.
  for (const auto& [button, text] : cards) {
    Click({button});
    game->Run(0.5);
    EXPECT_THAT(game->Texts(), Contains(text)) << button;
  }
  Click({"Airdrop popup"});
  EXPECT_TRUE(Get<AirdropPopup>().IsOpen());
  Click({"Open shop"});
  EXPECT_TRUE(FindInScenes<UI::ShopWindow>()->IsOpen());
  Click({"Close shop"});
  EXPECT_FALSE(FindInScenes<UI::ShopWindow>()->IsOpen());
}

TEST_F(TestScene, SmallTestersAndButtonsDoTheirOneThing) {
  Click({"Walk"});
  game->Run(0.5);
  EXPECT_EQ(At("Walker").Get<Animator>().CurrentState(), "Walk");
  Click({"Stop", "Hit", "Lift car", "Hide tagged"});
  game->Run(2);
  // The line is logged when the Attack state is left, hence the two seconds after the hit.
  EXPECT_THAT(log.infos, Contains(EndsWith("/Attack) - exit")));
  EXPECT_FLOAT_EQ(At("Car").Position().y, 1);
  EXPECT_FALSE(At("Walker").IsActive());
  Click({"Show tagged", "Launch airdrop", "Time x4"});
  EXPECT_TRUE(At("Walker").IsActive());
  EXPECT_TRUE(Get<Airplane>().InFlight());
  EXPECT_EQ(Time::Scale(), 4);
  // The button is a toggle: the second click brings the scale from 4 back to 1.
  Click({"Time x4"});
  EXPECT_EQ(Time::Scale(), 1);

  // Among::All counts inactive objects too, so the button is not merely hidden.
  EXPECT_FALSE(FindInScenes<MediationSdkButton>(Among::All));
  // A zone with nothing in it has no bounds, and the result converts to false.
  EXPECT_FALSE(ZoneBounds(At("City/Zones/Empty Zone").Get<Zone>()));
}

TEST_F(TestScene, FakeShopGrantsEveryItem) {
  for (Shops::ShopItem* item : Resources::Current().LoadAll<Shops::ShopItem>("Shop/Items")) {
    Get<Shops::IShop>().Buy(*item);
    game->Step();
    // Each item is bought once, so a count other than 1 means that a purchase was lost or counted
    // twice.
    EXPECT_EQ(item->BoughtCount(), 1) << item->AssetName();
    EXPECT_THAT(log.infos, Contains("FakeShop.Buy() : Bought shopItem " + item->AssetName()));
  }
}

TEST_F(TestScene, MetaContainerAndHuntedDinoTakeTapsAndCanBeFinished) {
  MetaContainer& meta = *FindInScenes<MetaContainer>();
  DinoHunted& dino = *FindInScenes<DinoHunted>();
  for (const char* name : {"Meta Container", "Hunted Dino"}) {
    game->TouchObject(name);
    PressOnceShown("Interact");
  }
  EXPECT_TRUE(dino.TMP_IsTaskIssued());
  // Pressing Interact only issues the task; the container stays shut until a loan is applied.
  EXPECT_FALSE(meta.IsOpen());

  // No pawn takes up either task.
  meta.Loan(meta.Claim());
  // The test does the pawn's part by hand: a claim is lent first, and applying the loan is what
  // opens the container.
  meta.ApplyLoan(meta.Claim());
  EXPECT_TRUE(meta.IsOpen());

  dino.StartHunt();
  // The death animation runs as a routine of the dino itself, and its handle tells when it has
  // ended. Only then is the hunt applied and the corpse removed, in that order.
  const RoutineHandle dying = dino.StartRoutine(dino.DeathAnimation()->PlayRoutine());
  EXPECT_TRUE(game->RunUntil([&] { return !dying.IsRunning(); }));
  dino.ApplyHunt();
  dino.RemoveCorpse();
  EXPECT_TRUE(game->RunUntil([&] { return !dino.Owner().FindChild("Initial")->IsActive(); }));
  EXPECT_TRUE(dino.WasHunted());
}

TEST_F(TestScene, LootBoxPaysOutFromItsInspectorButton) {
  Asset& box = Resources::Current().LoadAny("LootBoxes/Types/LegendaryChest");
  // The method is looked up by name in the asset's type information and called on the box, so the
  // test needs no C++ type for it.
  std::ranges::find(box.AuthoredType()->methods, "ReceiveForFree", &TypeInfo::Method::name)->call(box);
  // Clearing the log here leaves only lines from the claim onwards, so gold mentioned earlier
  // cannot satisfy the last check.
  log.infos.clear();
  ASSERT_TRUE(game->RunUntil([&] { return game->HasButton("Claim"); }));
  game->Press("Claim");
  game->Run(2);
  EXPECT_THAT(log.infos, Contains(ContainsRegex("[Gg]old")));
}

TEST_F(TestScene, LevelFlowRepeatsAFailedLevelAndLeavesACompletedOne) {
  Click({"Begin level"});
  PressOnceShown("Play");
  EXPECT_TRUE(FindInScenes<LevelInstanceParent>()->LevelInstance());
  Click({"Fail level"});
  PressOnceShown("Restart");
  PressOnceShown("Play");
  // Failing leads back to the same number, so it is still 1 after the second Play; only completing
  // the level moves it to 2.
  EXPECT_EQ(Get<ILevelProvider>().CurrentLevelNumber(), 1);
  Click({"Complete level"});
  PressOnceShown("Next");
  PressOnceShown("Play");
  EXPECT_EQ(Get<ILevelProvider>().CurrentLevelNumber(), 2);
}

TEST_F(TestScene, DinosTalkWithTheMicrophoneAndWithTheClip) {
  // The gape is the angle in degrees between the jaw's local rotation and no rotation, so 0 is a
  // shut mouth.
  const auto gape = [](const std::string& dino) {
    return AngleBetween(At(dino + "/jaw").LocalRotation(), kNoRotation);
  };
  float& level = game->GetEngine().Get<HeadlessDevice>().microphoneLevel;
  // A faint 0.01 leaves the jaw shut and 1/30 opens it by 20 degrees. At -0.5, fifteen times as
  // strong, it opens by only 40, so the sign does not count and the width has a limit. The closing
  // 0 shows that the mouth shuts again.
  for (const auto& [heard, degrees] : {std::pair{0.01f, 0}, {-0.5f, 40}, {1 / 30.f, 20}, {0.f, 0}}) {
    level = heard;
    game->Run(2);
    EXPECT_NEAR(gape("Talking Dino"), degrees, 0.5) << heard;
  }

  // Shut before the key is pressed, so the gape that follows comes from the clip.
  EXPECT_NEAR(gape("Reciting Dino"), 0, 0.5);
  game->PressKey("Space");
  EXPECT_TRUE(game->RunUntil([&] { return gape("Reciting Dino") > 15; }, 2));
}

}  // namespace
}  // namespace Corvane::Tarnwick
