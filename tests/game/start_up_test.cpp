/*
 * Starts whole games on a temporary data folder and checks the way from the Loader scene to the
 * game: consent, the table of texts, stored preferences, and failures that abandon the start. The
 * tests share a fixture that holds the log, the data folder and the current game. A second start
 * on the same folder acts as a later launch by the same player, so what the first one stored
 * decides what the second one asks. Tests that need other assets put a temporary folder ahead of
 * the shipped ones.
 */
#include <fstream>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/inject/container.h"
#include "engine/inject/signal_bus.h"
#include "engine/platform/platform.h"
#include "engine/scene/abandonment.h"
#include "engine/scene/scenes.h"
#include "engine/services/local_ad_mediation.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/preferences.h"
#include "framework/analytics/attribution_tracker_callbacks.h"
#include "framework/consent/consent_flow.h"
#include "framework/consent/gdpr_window.h"
#include "framework/core/flow/app_signals.h"
#include "framework/core/flow/splash.h"
#include "framework/core/flow/turn_off_on_scene_change.h"
#include "framework/core/localization/csv_reader.h"
#include "framework/core/localization/l10n.h"
#include "framework/core/windows/ui_root.h"
#include "tests/drive/driver.h"
#include "tests/drive/players/steady_player.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace Corvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

class StartUp : public testing::Test {
 protected:
  // Assigning by `emplace` ends the running game before the next is built, so two games of one
  // test do not contend for the data folder, which only one may hold.
  Driver& Start(std::function<void(Engine&)> prepare = {}) {
    return driver.emplace(DriverSetup{.dataFolder = data.Path(), .prepare = std::move(prepare)});
  }

  Scenes& GetScenes() { return driver->GetEngine().Get<Scenes>(); }
  // Also works once the game is reached: the Loader stays loaded beside the active game scene. It
  // must be loaded, as the result is dereferenced unchecked.
  Object& Loader() { return *GetScenes().FindScene("Loader"); }
  // The scene's name alone would be too early, since the game scene is already active while the
  // splash still covers it.
  bool ReachesTheGame() {
    return driver->RunUntil([&] { return driver->SceneName() == "Demo 4" && !FindInScenes<SplashView>(); });
  }

  // Members are destroyed from the last to the first, so the game ends before its data folder goes
  // and while the log is still captured.
  LogCapture log;
  TempFolder data;
  std::optional<Driver> driver;
};

TEST_F(StartUp, WaitsForConsentTheFirstTimeOnly) {
  Driver& game = Start();
  game.Run(3);
  EXPECT_EQ(game.SceneName(), "Loader");
  EXPECT_TRUE(FindInScenes<SplashView>());
  // The tracker must not exist before consent. The same search succeeds below, once the player has
  // accepted.
  EXPECT_FALSE(FindInScenes<Analytics::AttributionTrackerCallbacks>());

  game.Press("Terms of Service");
  game.Press("Privacy Policy");
  EXPECT_THAT(game.GetEngine().Get<HeadlessDevice>().openedUrls,
              ElementsAre(EndsWith("/terms.html"), EndsWith("/privacy.html")));

  int announcements = 0;
  const Connection listening =
      Loader().NearestContainer()->Resolve<SignalBus>().Subscribe<GameSceneLoaded>([&] {
        // The announcement has to come when the game scene is already active but still hidden by
        // the splash.
        ++announcements;
        EXPECT_EQ(GetScenes().Active().name, "Demo 4");
        EXPECT_TRUE(FindInScenes<SplashView>());
      });
  // A double tap.
  const Ref<Button> accept = Loader().FindChild("Global UI/Windows/Consent/Accept")->Get<Button>();
  // Clicked through the component, not by its label, so the second tap does not depend on the
  // driver still offering the button. The count of announcements shows that only one of the taps
  // loads the game.
  accept->Click();
  game.Step();
  accept->Click();
  ASSERT_TRUE(ReachesTheGame());
  game.Run(1);
  EXPECT_EQ(announcements, 1);
  EXPECT_EQ(Preferences::Current().Find("local:GdprUserConsent"), "True");
  EXPECT_EQ(game.GetEngine().Get<LocalAdMediation>().hasUserConsent, true);
  EXPECT_TRUE(FindInScenes<Analytics::AttributionTrackerCallbacks>());

  // A second launch on the same data finds the stored "True" and goes to the game without a tap.
  EXPECT_FALSE(Start().HasButton("Accept"));
  EXPECT_TRUE(ReachesTheGame());
}

TEST_F(StartUp, ConsentThatDoesNotApplyIsStoredButAnOpenWindowStays) {
  Driver& game = Start([](Engine& engine) {
    LocalAdMediation& ads = engine.Get<LocalAdMediation>();
    ads.configuration.consentDialogState = ConsentDialogState::DoesNotApply;
    ads.Initialize();
  });
  game.Run(1);
  EXPECT_EQ(Preferences::Current().Find("local:GdprUserConsent"), "True");
  // Consent is already stored here, yet the window that was open still waits for its button.
  game.Press("Accept");
  EXPECT_TRUE(ReachesTheGame());
}

TEST_F(StartUp, TheNativeConsentFlowEndsTwoSecondsAfterTheAdServiceIsUp) {
  Driver& game = Start();
  game.Run(1);
  Loader().NearestContainer()->Resolve<SignalBus>().Fire<Consent::NativeConsentFlowStarting>();
  // At 1.9 seconds after the signal the stored value is still "False"; the next 0.2 bring it to
  // 2.1, just past the two seconds. Nobody presses Accept in this test.
  game.Run(1.9);
  EXPECT_EQ(Preferences::Current().Find("local:GdprUserConsent"), "False");
  game.Run(0.2);
  EXPECT_EQ(Preferences::Current().Find("local:GdprUserConsent"), "True");
  EXPECT_TRUE(ReachesTheGame());
}

TEST_F(StartUp, OtherScenesMakeWayForTheGame) {
  Driver& game = Start();
  const Ref<Object> stray = GetScenes().Add(Object::CreateDormant("Stray"));
  Object& startOnly = Loader().CreateChild("Start only");
  startOnly.Add<TurnOffOnSceneChange>();
  game.Run(1);
  game.Press("Accept");
  ASSERT_TRUE(ReachesTheGame());
  // The stray object is destroyed, which empties its `Ref`. The Loader's own object lives on, so
  // the plain reference is still valid, and is merely switched off.
  EXPECT_FALSE(stray);
  EXPECT_FALSE(startOnly.IsActive());
}

TEST_F(StartUp, ASecondGameOnTheSameDataIsRefusedBeforeItTouchesAnything) {
  Driver& game = Start();
  game.Run(1);
  game.Press("Accept");
  // Waits for a save, so that the folder holds something that a second game could spoil.
  ASSERT_TRUE(game.RunUntil([&] { return std::filesystem::exists(data.Path() / "save.dat"); }, 60));
  const auto listing = [&] {
    // Holds the contents and the write time of each file, so that even a rewrite with the same
    // bytes would show.
    std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> files;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
      const std::string name = entry.path().filename();
      files[name] = {data.Read(name), entry.last_write_time()};
    }
    return files;
  };
  // The first game is not run between the two listings, so a difference could only come from the
  // second.
  const auto before = listing();

  EXPECT_THAT([&] { Driver(DriverSetup{.dataFolder = data.Path()}); },
              testing::ThrowsMessage<FolderHeld>(testing::HasSubstr("Tarnwick is already running")));
  EXPECT_EQ(listing(), before);
  EXPECT_NO_THROW(game.Run(1));
}

TEST_F(StartUp, BadDataOnTheWayToTheGameAbandonsItAndNamesTheFile) {
  for (const std::string file : {"UI/GDPRWindow", "Game/Interface"}) {
    const TempFolder assets;
    // The sort order is text where a number belongs. The folder goes to the front of the list
    // below, so this file is taken instead of the shipped one of the same name.
    assets.Write(file + ".json", R"({"Canvas": {"sortOrder": "high"}})");
    DriverSetup setup{.dataFolder = data.Path()};
    setup.assetFolders.insert(setup.assetFolders.begin(), assets.Path());
    // A local game, not the fixture's, so that each round ends it before the next opens the same
    // data folder. It is declared after `assets` and so goes before them.
    Driver game(setup);
    // The whole way is in one lambda, so the throw may come from any of its steps.
    const auto start = [&] {
      game.Run(1);
      game.Press("Accept");
      game.Run(5);
    };
    EXPECT_THAT(start, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(file)));
    EXPECT_TRUE(Abandonment::Current().IsDeclared());
    EXPECT_TRUE(game.GetEngine().IsQuitRequested());
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("The game cannot go on")));
  }
}

TEST_F(StartUp, ATableOfTextsWithoutEnglishAbandonsTheGameAndADamagedRowIsOnlyLogged) {
  const TempFolder assets;
  DriverSetup setup{.dataFolder = data.Path()};
  setup.assetFolders.insert(setup.assetFolders.begin(), assets.Path());
  std::stringstream table;
  table << std::ifstream(ShippedAssetFolders().front() / "Lexpack.csv").rdbuf();

  // The quote in the added row is never closed. As it is the last row, the damage cannot swallow a
  // sound one, and exactly one error is expected.
  assets.Write("Lexpack.csv", table.str() + "damaged,\"Hello\n");
  Driver& game = driver.emplace(setup);
  game.Run(1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::StartsWith("Lexpack.csv, line ")));
  game.Press("Accept");
  EXPECT_TRUE(ReachesTheGame());

  // Once for a player who has consented, and once for a new one, whose consent window must not open blank.
  assets.Write("Lexpack.csv", "Key,Russian" + table.str().substr(table.str().find('\n')));
  // The table written above has kept its rows, but its header now names Russian alone.
  const TempFolder newData;
  for (const std::filesystem::path& folder : {data.Path(), newData.Path()}) {
    setup.dataFolder = folder;
    // The setup still points at the same assets folder, so the next game reads the table as it was
    // last written.
    EXPECT_THAT([&] { driver.emplace(setup).Run(3); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::HasSubstr("Lexpack.csv has no column for English")));
    EXPECT_TRUE(Abandonment::Current().IsDeclared());
    EXPECT_FALSE(FindInScenes<Consent::GDPRWindow>());
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(testing::HasSubstr("See next log"),
                            "The game cannot go on: Lexpack.csv has no column for English, which every text "
                            "falls back on"));
    // A throw out of `Run` leaves the game in the optional, which is what lets the lines above
    // search its scenes. It is let go only now.
    driver.reset();
  }
}

TEST_F(StartUp, APreferenceOfAnotherKindCostsOnlyItself) {
  // Written before the start, with consent already given, so the game is reached without a tap.
  data.Write("preferences.json",
             R"({"local:GdprUserConsent": "True", "local:GoldWallet": "777", "local:GemsWallet": 1234})");
  Driver& game = Start();
  EXPECT_TRUE(ReachesTheGame());
  EXPECT_EQ(Preferences::Current().Find("local:GoldWallet"), "777");
  // The number is dropped, not converted: the wallet reads "1000" instead of 1234, while the text
  // value beside it keeps its 777.
  EXPECT_EQ(Preferences::Current().Find("local:GemsWallet"), "1000");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("\"local:GemsWallet\" is a number")));
  game.Run(1);
  // The entry is also mended in the file, where it is now text.
  EXPECT_THAT(data.Read("preferences.json"), testing::HasSubstr(R"("local:GemsWallet": "1000")"));
}

TEST_F(StartUp, EachKeyThatACutTableLacksIsLoggedOnceWhenFirstShown) {
  std::stringstream shipped;
  shipped << std::ifstream(ShippedAssetFolders().front() / "Lexpack.csv").rdbuf();
  const std::string table = shipped.str();
  size_t tenth = 0;
  // Each pass moves to the start of the next line, so the cut falls between lines. With 400 line
  // ends there are 40 passes, and the first 40 lines are kept.
  for (auto lines = std::ranges::count(table, '\n') / 10; lines > 0; --lines)
    tenth = table.find('\n', tenth) + 1;
  const struct {
    std::string table;
    // The first table is only the header, so even the consent window lacks its text. The second
    // keeps the first tenth, and only keys from further down are named.
    std::vector<std::string> lacking;
  } cases[] = {{table.substr(0, table.find('\n') + 1), {"consent.accept", "panel.craft", "craft.title"}},
               {table.substr(0, tenth), {"Tap the dead wood to clear it", "Craft", "Tent"}}};
  for (const auto& [cut, lacking] : cases) {
    const TempFolder assets;
    assets.Write("Lexpack.csv", cut);
    DriverSetup setup{.dataFolder = data.Path()};
    setup.assetFolders.insert(setup.assetFolders.begin(), assets.Path());
    Driver& game = driver.emplace(setup);
    game.Run(1);
    // Both cases use one data folder, so consent that the first one stored can spare the second
    // the window.
    if (game.HasButton("Accept")) game.Press("Accept");
    ASSERT_TRUE(ReachesTheGame());
    game.Run(1);
    if (game.HasButton("Skip")) game.Press("Skip");
    game.Run(3);
    // The second visit shows the same texts again and must add no further line to the log.
    for (int visit = 0; visit < 2; ++visit) {
      game.Press("Craft");
      game.Run(1);
      game.Press("Close");
      game.Run(1);
    }
    const std::vector<std::string> errors = log.TakeErrors();
    for (const std::string& key : lacking) {
      EXPECT_EQ(std::ranges::count(errors, "Lexpack.csv has no text for \"" + key + "\""), 1) << key;
    }
    // A set drops duplicates, so equal sizes mean that no error at all was logged twice, whichever
    // key it was about.
    EXPECT_EQ(std::set(errors.begin(), errors.end()).size(), errors.size());
  }
}

TEST_F(StartUp, ConsentIsAskedInTheDevicesLanguageAndFollowsASwitch) {
  Driver& game =
      Start([](Engine& engine) { engine.Get<HeadlessDevice>().facts.language = SystemLanguage::Russian; });
  // The test adds a language button of its own, so that the language can be changed while consent
  // is still being asked.
  Resources::Current().LoadTemplate("UI/Language/Button").Instantiate(FindInScenes<UIRoot>()->PopUpsParent());
  game.Run(1);
  EXPECT_TRUE(game.HasButton("Принять"));

  game.Press("Русский");
  game.Run(0.5);
  EXPECT_THAT(game.Texts(), Contains("Язык"));
  game.Press("English");
  game.Run(0.5);
  EXPECT_TRUE(game.HasButton("Accept"));
  // The language button bears the name of the current language, so its own label has to change as
  // well.
  EXPECT_TRUE(game.HasButton("English"));
  EXPECT_FALSE(game.HasButton("Русский"));
}

// What the data names is read from every file. What the code asks for is recorded while the screens are
// walked in both languages, since some keys are built as the game runs; the rest of the story is played
// by the playthroughs, where a key without a row is an error line like any other.
TEST_F(StartUp, EveryKeyThatTheDataOrTheCodeAsksForHasOneFullRow) {
  Driver& game =
      Start([](Engine& engine) { engine.Get<HeadlessDevice>().facts.language = SystemLanguage::Russian; });
  const Resources& resources = Resources::Current();
  std::map<std::string, CsvReader::Row> rows;
  for (const auto& [row, line] : CsvReader().Read(resources.ReadFile("Lexpack.csv"))) {
    // Rows whose key begins with '=' are not held to the rules for texts.
    if (row.front().starts_with('=')) continue;
    // Three cells are the key and one text for each of the two languages.
    EXPECT_EQ(row.size(), 3) << row.front();
    // `emplace` refuses a key that is already there, which is how a second row is noticed.
    EXPECT_TRUE(rows.emplace(row.front(), row).second) << row.front() << " has two rows";
  }
  // Passes only when the key has a row and none of its cells is empty; `where` just completes the
  // message.
  const auto expectFullRow = [&](const std::string& key, std::string_view where) {
    const auto row = rows.find(key);
    EXPECT_TRUE(row != rows.end() && std::ranges::none_of(row->second, &std::string::empty)) << key << where;
  };

  // Captures the key up to its closing quote. It matches only where "key" is the first field of
  // the component.
  const std::regex use(R"re("LocalizedText"\s*:\s*\{\s*"key"\s*:\s*"([^"]+)")re");
  for (const std::string& path : resources.List("")) {
    const std::string json = resources.ReadFile(path + ".json");
    // A plain search comes first, to spare the slower regex the files without such a component.
    if (json.find("LocalizedText") == std::string::npos) continue;
    for (std::sregex_iterator found(json.begin(), json.end(), use), end; found != end; ++found) {
      expectFullRow(found->str(1), " in " + path);
    }
  }

  game.Run(1);
  game.Press("Accept");
  ASSERT_TRUE(ReachesTheGame());
  const auto walkTheScreens = [&] {
    game.Player().Play(90);
    for (const char* button : {"Shop", "Craft", "Stats", "Dinos", "Menu"}) {
      game.Press(button);
      game.Run(1);
      // A screen left open could cover the button that is pressed next.
      if (game.HasButton("Close")) game.Press("Close");
      game.Run(1);
    }
  };
  // The first walk is in Russian and the second in English; the keys of both add up in one record.
  walkTheScreens();
  game.Press("Menu");
  game.Run(1);
  game.Press("Русский");
  game.Run(1);
  game.Press("English");
  game.Run(1);
  game.Press("Close");
  walkTheScreens();

  const L10n& texts = Loader().NearestContainer()->Resolve<L10n>();
  // Without this, a switch that failed would leave the second walk in Russian unnoticed.
  EXPECT_EQ(texts.Current(), SystemLanguage::English);
  const std::set<std::string, std::less<>>& asked = texts.AskedKeys();
  for (const std::string& key : asked) expectFullRow(key, " asked for by the code");
  // Keys known to be asked for. If nothing were recorded, the loop above would pass without
  // checking anything.
  for (const char* key : {"Craft", "langNameEnglish", "Tap the dead wood to clear it"}) {
    EXPECT_TRUE(asked.contains(key)) << key;
  }
}

}  // namespace
}  // namespace Corvane
