/*
 * Runs the game with its shipped story and checks when comics play, how they end and what a
 * restart remembers, then puts the tutorial's texts on the card in two languages. Story tests read
 * progress through State and act by taps, the Skip button or direct grants. The opening is on
 * screen when they begin, so tests about later events skip it first. Cards drives the popup
 * itself, one text at a time.
 */
#include <nlohmann/json.hpp>

#include "framework/core/localization/l10n.h"
#include "game/pawns/boosters/reinforcement.h"
#include "game/pawns/boosters/speed_up.h"
#include "game/saves/tutorial_save.h"
#include "game/tutorials/comics/comics_service.h"
#include "game/tutorials/nodes/booster_nodes.h"
#include "game/tutorials/widgets/slider_provider.h"
#include "game/tutorials/widgets/tutorial_popup.h"
#include "tests/drive/game_state.h"
#include "tests/game/base/camp_test.h"

namespace Corvane::Tarnwick {
namespace {

/// The game with its shipped comics and tutorial, on the first page of the opening.
class Story : public CampTest {
 protected:
  // GoogleTest constructs the fixture before it calls SetUp, so the file is already gone by then.
  Story() { std::filesystem::remove(assets.Path() / kStoryFile); }

  static GameState State() { return ReadGameState().value(); }
  void TapPage() { game->Tap({270, 480}); }
};

TEST_F(Story, TheOpeningStopsTheClockTurnsByTapOrByItselfAndPlaysOnce) {
  ASSERT_TRUE(State().comic);
  const double gameSeconds = Time::Now();
  // Each pair of taps turns a page and cuts its fade short.
  for (int i = 0; i < 6; ++i) TapPage();
  game->Run(6);
  EXPECT_TRUE(State().comic);
  // Exact equality is meant: game time stands still during the comic, however many frames run. The
  // last page is still up after 6 seconds and has turned by itself after 8.
  EXPECT_EQ(Time::Now(), gameSeconds);
  EXPECT_FALSE(State().tutorialNode);

  game->Run(2);
  EXPECT_FALSE(State().comic);
  EXPECT_TRUE(State().tutorialNode);
  Restart();
  EXPECT_FALSE(State().comic);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Story, SkippingDuringAFadeEndsTheComicOnce) {
  int finishes = 0;
  const Connection counting = Get<ComicsService>().FinishComicEvent.Subscribe([&] { ++finishes; });
  TapPage();
  game->Press("Skip");
  // Runs well past the skip, so that a second finish from the interrupted fade would still be
  // counted.
  game->Run(20);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(game->HasButton("Skip"));
  EXPECT_THAT(game->Errors(), testing::IsEmpty());
}

TEST_F(Story, BoostersThatItHasIntroducedAreOfferedAfterARestart) {
  game->Press("Skip");
  game->Run(5);
  // Marks the nodes as done in the save instead of playing up to them; the restart then has to
  // offer both boosters from the save alone.
  Get<ITutorialSave>().SetNode(FindInScenes<ReinforcementNode>()->ID(), true);
  Get<ITutorialSave>().SetNode(FindInScenes<SpeedUpNode>()->ID(), true);
  Restart();
  EXPECT_TRUE(game->RunUntil(
      [] {
        return Get<Reinforcement>().State() == Reinforcement::EState::Absent && Get<SpeedUp>().Available();
      },
      60));
}

TEST_F(Story, TheEndingPlaysAtEveryStartUntilItIsFinished) {
  // Waits for any comic, up to the default limit of RunUntil. The first use expects none, so it
  // also shows that the opening has gone.
  const auto playsAComic = [&] { return game->RunUntil([] { return State().comic; }); };
  game->Press("Skip");
  Grant({"RadioTower#1", "RadioTower#2"});
  EXPECT_FALSE(playsAComic());
  Grant({"RadioTower#3"});
  EXPECT_TRUE(playsAComic());
  EXPECT_FALSE(State().ended);

  Restart();
  ASSERT_TRUE(playsAComic());
  game->Press("Skip");
  EXPECT_TRUE(State().ended);

  Restart();
  EXPECT_FALSE(playsAComic());
  EXPECT_TRUE(State().ended);
}

/// The game without a tutorial, so that the card is free.
class Cards : public CampTest {
 protected:
  struct Bar : ISliderProvider {
    int MaxQuantity() const override { return 5; }
    int CurrentQuantity() const override { return 0; }
  };

  void ExpectTranslatedAndWhole(const std::string& text, bool hasBar) {
    TutorialPopup& popup = *FindInScenes<TutorialPopup>();
    popup.ShowWithSlider({}, text, hasBar ? std::make_shared<Bar>() : nullptr);
    ASSERT_TRUE(game->RunUntil([&] { return popup.IsAtRest(); }));
    const Text& label = popup.Owner().FindChild("Task/Lines/Info")->Get<Text>();
    // The texts are written in English, so the label equals its source in English and must differ
    // in any other language. An untranslated line in Russian compares true with false and fails.
    EXPECT_EQ(label.GetText() == text, Get<L10n>().Current() == SystemLanguage::English) << text;
    EXPECT_FALSE(label.IsClipped()) << label.GetText();
    EXPECT_GE(label.Fit().size, 16) << label.GetText();
    popup.Hide();
    ASSERT_TRUE(game->RunUntil([&] { return !popup.IsShowing(); }));
  }
};

TEST_F(Cards, EveryTextOfTheTutorialIsTranslatedAndFitsTheCard) {
  const Resources& resources = Resources::Current();
  const std::vector<std::string> chapters = resources.List("Game/Tutorial/");
  // Without this, an empty listing would pass with nothing checked.
  ASSERT_EQ(chapters.size(), 8);
  for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Russian}) {
    Get<L10n>().SwitchLanguageTo(language);
    for (const std::string& chapter : chapters) {
      const auto fields = nlohmann::json::parse(resources.ReadFile(chapter + ".json")).flatten();
      for (const auto& [path, value] : fields.items()) {
        if (!path.ends_with("/text") && !path.ends_with("Text")) continue;
        // Flattened keys are JSON pointers. For "/nodes/3/text" the part before the last slash is
        // "/nodes/3", and the card gets a bar if "/nodes/3/targets/0" is a key too.
        ExpectTranslatedAndWhole(value, fields.contains(path.substr(0, path.rfind('/')) + "/targets/0"));
      }
    }
  }
}

}  // namespace
}  // namespace Corvane::Tarnwick
