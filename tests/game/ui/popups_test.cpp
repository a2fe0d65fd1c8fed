/*
 * Hands interactions, rewards, work and loot to the popups and billboards, and checks what they
 * show, when they go away and what they report. Reports are caught in local lists and counters,
 * through callbacks or signals, so that a missing or repeated one shows up. Several tests move the
 * camera or drag the view, because a popup or billboard has to keep its place relative to the
 * world behind it.
 */
#include "engine/camera/camera.h"
#include "engine/inject/signal_bus.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/localization/l10n.h"
#include "framework/core/windows/ui_factory.h"
#include "game/foundation/cameras/level_camera.h"
#include "game/foundation/levels/level_signals.h"
#include "game/foundation/settings/resource_amounts.h"
#include "game/ui/billboards/dynamic_ui.h"
#include "game/ui/levels/level_windows.h"
#include "game/ui/popups/clickable_popup.h"
#include "game/ui/popups/expedition_window.h"
#include "game/world/interaction/interaction.h"
#include "game/world/parts/resource_container.h"
#include "game/world/parts/work_receiver.h"
#include "tests/game/ui/interface_test.h"

namespace Corvane::Tarnwick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using Popups = InterfaceTest;

TEST_F(Popups, OnlyAUsableInteractionClosesOnAcceptingAndATapOnTheWorldClosesAny) {
  ClickablePopup& popup = Get<ClickablePopup>();
  InteractionResource interaction;
  interaction.resourceName = "Flare";
  popup.ProcessInteraction(interaction);
  game->Run(0.5);
  // The interaction is not marked as having enough resources, so the press must leave the card
  // open with its cost still on show.
  Press("Interact");
  EXPECT_THAT(TextsOf("Interaction Popup"), Contains("Flare: 1"));
  game->Tap(Camera::Main()->WorldToScreenPoint(Vec3(0)));
  game->Step();
  EXPECT_FALSE(popup.IsOpen());

  int accepted = 0;
  // The same interaction again, now payable, so the different outcome comes from these two fields
  // alone.
  interaction.hasEnoughResources = true;
  interaction.acceptAction = [&] { ++accepted; };
  popup.ProcessInteraction(interaction);
  game->Run(0.5);
  Press("Interact");
  EXPECT_EQ(accepted, 1);
  EXPECT_FALSE(popup.IsOpen());
}

TEST_F(Popups, TheInteractionCardTranslatesACostPieceByPiece) {
  Get<L10n>().SwitchLanguageTo(SystemLanguage::Russian);
  InteractionCraftable interaction;
  interaction.name = "Dead tree";
  interaction.craftableName = "Chainsaw";
  interaction.craftableLevel = 2;
  Get<ClickablePopup>().ProcessInteraction(interaction);
  game->Run(0.5);
  // The name and the level are put together after translation: Chainsaw and 2 become one text.
  // Other texts on the card are allowed.
  EXPECT_THAT(TextsOf("Interaction Popup"), testing::IsSupersetOf({"Сухое дерево", "Бензопила ур. 2"}));
}

TEST_F(Popups, TheInteractionCardLeavesWhatWasTappedInView) {
  const auto objects = game->Objects();
  // Refers into the vector above, which must therefore live as long as the pile is used.
  const ObjectTarget& pile = *std::ranges::find(objects, "Pile", &ObjectTarget::type);
  // Worked out anew at each call, since the camera moves between the uses.
  const auto onScreen = [&] { return Vec2(Camera::Main()->WorldToScreenPoint(pile.center)); };
  Get<LevelCamera>().MoveTo(pile.center);
  game->Run(2);
  game->Drag(onScreen(), {onScreen().x, 170});
  game->Run(1);
  // The drag aims at 170 and may miss it a little. A pile higher up might never have been in the
  // card's way, and the last check would then prove nothing.
  ASSERT_LT(onScreen().y, 220);

  game->Tap(onScreen());
  game->Run(0.5);
  ASSERT_TRUE(Get<ClickablePopup>().IsOpen());
  EXPECT_FALSE(RectTransform::ScreenRectOf(Get<ClickablePopup>().Owner()).Contains(onScreen()));
}

TEST_F(Popups, AnExpeditionIsOfferedOnceItCanBePaidAndDoubledOnlyOnce) {
  Grant({"WaterStorage#1"});
  ExpeditionWindow& window = Get<GameUI>().GetExpeditionWindow();
  const ResourceAmounts reward{{Named("Wood"), 12}};
  std::vector<std::string> calls;

  // The price is 5, so 4 must hide the button and exactly 5 must bring it back while the popup
  // stays open.
  SetStock("Water", 4);
  window.OpenExpeditionPopup(5, reward, [&] { calls.push_back("send"); });
  game->Run(0.5);
  EXPECT_FALSE(game->HasButton("Send"));
  SetStock("Water", 5);
  Press("Send");

  // The ad fails at once, and the result is shown again from inside the press.
  std::function<void()> showResult = [&] {
    // Hands itself over as the answer to Double, so the popup is opened again while its own button
    // press is still being handled.
    window.OpenExpeditionCompletedPopup(/*hasMultiply=*/true, reward, showResult,
                                        [&] { calls.push_back("claim"); });
  };
  showResult();
  game->Run(0.5);
  Press("Double");
  // The reopened popup was again told that it may multiply, yet the doubling is spent.
  EXPECT_FALSE(game->HasButton("Double"));
  Press("Claim");
  EXPECT_THAT(calls, ElementsAre("send", "claim"));
  // After the claim the next result can be doubled afresh.
  showResult();
  EXPECT_TRUE(game->HasButton("Double"));
}

TEST_F(Popups, AWorkBillboardFollowsTheWorkAndTheViewAndLetsTouchesThrough) {
  WorkReceiver work(10, 0);
  const auto worker = work.ClaimVacancy();
  Get<DynamicUI>().CreateLootProcess(work, Get<LevelCamera>().TargetPosition());
  work.AddWork(worker, 4);
  game->Run(0.5);
  // 4 of 10 units of work are done. The 6 added at the end complete it, and the billboard has to
  // go.
  EXPECT_THAT(TextsOf("Billboards/Work"), ElementsAre("40%"));

  const Object& bar = *Get<DynamicUI>().Owner().FindChild("Work/Bar");
  const auto offsetFromGround = [&] { return bar.Position() - Camera::Main()->WorldToScreenPoint(Vec3(0)); };
  const Vec2 before = RectTransform::ScreenRectOf(bar).Center();
  const Vec2 offset = offsetFromGround();
  // The drag begins on the bar itself, so the view can move only if the billboard lets the touch
  // through.
  game->Drag(before, before + Vec2(120, 0));
  EXPECT_GT(RectTransform::ScreenRectOf(bar).Center().x, before.x + 60);
  // The bar has to move with the ground point and not merely move: their distance on the screen
  // may change by less than half a pixel.
  EXPECT_LT(glm::distance(Vec2(offsetFromGround()), offset), 0.5f);

  work.AddWork(worker, 6);
  EXPECT_THAT(TextsOf("Billboards/Work"), IsEmpty());
}

TEST_F(Popups, AShelfBillboardListsTheLootAndGoesWithItsShelf) {
  ResourceContainer& container = *FindInScenes<ResourceContainer>();
  Get<DynamicUI>().CreateUnpackProcess(container);
  game->Step();
  std::vector<std::string> counts;
  for (const auto& entry : container.AllResources()) counts.push_back(std::to_string(entry.FullCount()));
  const Ref<Object> billboard = Get<DynamicUI>().Owner().FindChild("Shelf Contents");
  std::vector<std::string> shown;
  for (const Text* text : billboard->FindAllInChildren<Text>()) shown.push_back(text->GetText());
  // The order must match too. Two empty lists would also be equal, which is why the texts may not
  // be empty.
  EXPECT_THAT(shown, testing::AllOf(testing::Not(IsEmpty()), testing::Eq(counts)));

  container.Owner().Destroy();
  game->Step(2);
  // The reference turns false once its object is destroyed, so it can still be asked here.
  EXPECT_FALSE(billboard);
}

TEST_F(Popups, ALevelWindowReportsItsOutcomeOnce) {
  std::vector<std::string> signals;
  // Declared after the list that the handlers write to, and so destroyed before it.
  Connections listening;
  listening += Get<SignalBus>().Subscribe<LevelStarted>([&] { signals.push_back("started"); });
  listening += Get<SignalBus>().Subscribe<LevelCompleted>([&] { signals.push_back("completed"); });
  listening += Get<SignalBus>().Subscribe<LevelFailed>([&] { signals.push_back("failed"); });
  const auto pressTwice = [&](std::string_view name) {
    game->Run(0.5);
    const Ref<Button> button = ButtonNamed(name).value().button;
    // Both clicks go to the button found once, with no frame between them, so the window cannot
    // count on being gone by the second.
    button->Click();
    button->Click();
    game->Run(0.5);
  };

  Get<IUIFactory>().CreateWindow<HomeWindow>();
  game->Run(0.5);
  EXPECT_THAT(TextsOf("Local Windows"), Contains("Level 1"));
  Press("Play");
  Get<IUIFactory>().CreateWindow<LevelCompletedWindow>();
  pressTwice("Next");
  Get<IUIFactory>().CreateWindow<LevelFailedWindow>();
  pressTwice("Restart");
  // Had the second clicks counted, completed and failed would each stand here twice.
  EXPECT_THAT(signals, ElementsAre("started", "completed", "failed"));
  EXPECT_THAT(Get<IUIFactory>().OpenedWindows(), IsEmpty());
}

}  // namespace

}  // namespace Corvane::Tarnwick
