/*
 * Loads saves given as JSON into the game's save sections, writes the sections out again and
 * compares the result with what went in. Launch composes the container from the saves installer,
 * the settings and the sections; Load parses a save and applies it, and Sections reads the present
 * state back. Many of the tests take the full save, spoil one place in it, and check both the
 * logged error and what remains. A load has to replace what an earlier one left, or the tests that
 * loop over cases would see the leavings of the case before.
 */
#include <nlohmann/json.hpp>

#include "framework/core/binding/settings_binding.h"
#include "framework/saves/file/save_io.h"
#include "framework/saves/file/save_packer.h"
#include "framework/saves/model/save_parser.h"
#include "framework/saves/save_pipeline.h"
#include "framework/saves/save_worker.h"
#include "framework/saves/saver.h"
#include "framework/saves/saves_installer.h"
#include "game/foundation/identifiers/unique_id.h"
#include "game/foundation/settings/comics_settings.h"
#include "game/foundation/settings/craft_settings.h"
#include "game/foundation/settings/pawns_settings.h"
#include "game/foundation/settings/pawns_stats_settings.h"
#include "game/saves/environment_save.h"
#include "game/saves/game_saves.h"
#include "game/saves/tutorial_save.h"
#include "game/saves/tutorial_save_dropper.h"
#include "tests/game/foundation/composed_test.h"

namespace Corvane::Tarnwick {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The format, with every member in use. Players' saves look like this, so it must go on loading.
constexpr const char* kFullSave = R"({
  "Craft": {
    "processData": {"hasCraftProcess": true, "craftableLevel": {"id": "craftable.tent", "level": 1},
                    "state": "Crafting", "resources": [{"id": "resource.wood", "quantity": 3}]},
    "craftedLevels": [{"id": "craftable.iguanodon", "level": 0}, {"id": "craftable.gym", "level": 99}],
    "completedCraftQuestsId": [], "hasCraftQuest": false},
  "Pawns": {"defaultSkinsIDs": ["skin.cook", "skin.cook"], "paidSkinsIDs": ["skin.dino-suit"]},
  "PawnStats": {"StatLevels": [{"id": "stat.axe", "levelIndex": 2}, {"id": "stat.move", "levelIndex": 1}]},
  "ResourceContainers": {"resources": [{"containerID": "van", "entryID": "b", "quantity": 4},
                                       {"containerID": "van", "entryID": "a", "quantity": 1}]},
  "Environment": {
    "openObjectsIDs": ["door", "gate"],
    "pickables": [{"id": "resource.food", "position": {"x": 1.5, "y": 0.0, "z": -2.25}}],
    "visualStates": [{"id": "gate", "value": 2}]},
  "Storages": {
    "resources": [{"resourceID": "resource.egg", "quantity": 1}, {"resourceID": "resource.car-key", "quantity": 1}],
    "expeditionResources": [{"resourceID": "resource.steel", "quantity": 7}],
    "radioTowerResources": [{"resourceID": "resource.tower-dish", "quantity": 1}],
    "chickenFarmResourceQuantity": 6},
  "Comics": {"finishedComicsIDs": ["comic.opening"]},
  "Tutorials_v2": {"finishedTutorialsIDs": ["main"], "finishedNodesIDs": ["second", "first"]},
  "Airdrop Container": {"resources": [{"id": "resource.water", "value": 5}], "boxes": [2, 5],
                        "inProgressBoxCount": 3, "inProgressResources": [{"id": "resource.wood", "value": 9}]}})";

class SectionsTest : public ComposedTest {
 protected:
  SectionsTest() { Launch(); }

  void Launch() {
    Compose([](Container& container) {
      Saves::SavesInstaller().InstallBindings(container);
      FromResourceSettings<ResourcesCollection>(container, "Settings/_TW");
      FromResourceSettings<CraftSettings>(container, "Settings/_TW");
      FromResourceSettings<PawnsSettings>(container, "Settings/_TW");
      FromResourceSettings<PawnsStatsSettings>(container, "Settings/_TW");
      FromResourceSettings<ComicsSettings>(container, "Settings/_TW");
      BindSaveSections(container);
    });
  }

  void Load(const Json& save) {
    const Saves::LocalSaveData parsed(Get<Saves::ISaveParser>().FromJson(save));
    Log::Guard([&] { Get<Saves::ISaver>().LoadFromSaves(parsed); });
  }

  // The result is taken with no frame run in between, so it shows the state at the call. The
  // header is erased because kFullSave has none and whole objects are compared.
  Json Sections() {
    Json save = Get<Saves::ISaveParser>().ToJson(Get<Saves::ISaver>().CreateSave().Result().value());
    save.erase("header");
    return save;
  }

  const Json full = Json::parse(kFullSave);
};

TEST_F(SectionsTest, AllNineComeBackFromTheFileExactlyAsTheyWere) {
  Load(full);
  Get<Saves::ISaveWorker>().Write(Get<Saves::ISaver>().CreateSave());
  // The container is composed again after the restart, so the sections below have to get their
  // state from the file that was written.
  Restart();
  Launch();

  const auto read = Get<Saves::SavePipeline>().GetSaveModelAsync(Get<Saves::ISaveIoWorker>());
  // Frames are run until the read is done, and only then is its result asked for.
  ASSERT_TRUE(RunUntil([&] { return read.IsDone(); }));
  Get<Saves::ISaver>().LoadFromSaves(Saves::LocalSaveData(read.Result()));
  // Compared as text, since JSON equality takes 0 and 0.0 for the same number and the text does
  // not. The indent puts each member on its own line, so that a failure shows a readable
  // difference.
  EXPECT_EQ(Sections().dump(1), full.dump(1));
}

TEST_F(SectionsTest, ANewGameStartsFromTheSettings) {
  Get<Saves::ISaver>().LoadFromSaves(Saves::InitialSaveData());
  const Json save = Sections();

  // With no craft going on, craftableLevel is written without an id, and resources is left out
  // altogether.
  EXPECT_EQ(save["Craft"]["processData"].dump(),
            R"({"hasCraftProcess":false,"craftableLevel":{"level":0},"state":"Packing"})");
  EXPECT_EQ(save["Craft"]["craftedLevels"][0].dump(), R"({"id":"craftable.wood-storage","level":0})");
  EXPECT_EQ(save["Pawns"]["defaultSkinsIDs"], Json(Get<PawnsSettings>().StartSkinIDs()));
  // A new game lists six stats, while a loaded save is not filled up to that number: the full save
  // has two and comes back with two.
  EXPECT_EQ(save["PawnStats"]["StatLevels"].size(), 6u);
}

TEST_F(SectionsTest, ABadEntryCostsOnlyItself) {
  struct Case {
    const char *list, *entry, *error;
  };
  // Each row appends one bad entry to the list at its JSON pointer. The 1e300 is a valid double
  // but lies beyond a float's range of about 3.4e38, so it becomes infinite once narrowed.
  const Case cases[] = {
      {"/Craft/craftedLevels", R"({"id": "gone"})", "Unable to match ID and Craftable, entry is skipped"},
      {"/Craft/processData/resources", R"({"id": "gone"})",
       "Unable to match ID and Resource, entry is skipped"},
      {"/Pawns/paidSkinsIDs", R"("gone")", "Unable to match ID and PawnSkin, entry is skipped"},
      {"/PawnStats/StatLevels", R"({"id": "gone"})", "Unable to match ID and PawnStat, entry is skipped"},
      {"/Environment/pickables", R"({"id": "gone"})", "Unable to match ID and Resource, entry is skipped"},
      {"/Environment/pickables", R"({"id": "resource.wood", "position": {"x": 1e300}})", "is not finite"},
      {"/Environment/visualStates", R"({"id": "door", "value": 7})", "is unknown"},
      {"/Storages/resources", R"({"resourceID": "gone"})",
       "Unable to match ID and Resource, entry is skipped"},
      {"/Comics/finishedComicsIDs", R"("gone")", "Unable to match ID and Comic, entry is skipped"},
  };
  for (const auto& [list, entry, error] : cases) {
    SCOPED_TRACE(list);
    Json save = full;
    save[Json::json_pointer(list)].push_back(Json::parse(entry));
    Load(save);
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr(error)));
    // Compared with the save from before the entry was added: the good entries must all remain, in
    // their order.
    EXPECT_EQ(Sections(), full);
  }
}

TEST_F(SectionsTest, ASectionThatCannotLoadStartsAnewAndTheOthersLoad) {
  Get<Saves::ISaver>().LoadFromSaves(Saves::InitialSaveData());
  // A refused section has to equal this state, and not be empty or keep what the previous case
  // loaded.
  const Json initial = Sections();
  // Each value replaces what stands at its pointer. Three rows make a duplicate: entry b twice in
  // van, gate twice and resource.egg twice. Index 1 of visualStates is one past its only element,
  // and there the non-const operator[] extends the array. The unknown ID in inProgressResources
  // costs the whole section, whereas in the lists of the test above it costs one entry.
  const std::array<std::string, 3> cases[] = {
      {"Craft", "/craftedLevels", "null"},
      {"PawnStats", "/StatLevels/1/levelIndex", "99"},
      {"ResourceContainers", "/resources/1/entryID", R"("b")"},
      {"Environment", "/visualStates/1", R"({"id": "gate", "value": 1})"},
      {"Storages", "/resources/1/resourceID", R"("resource.egg")"},
      {"Airdrop Container", "/inProgressResources/0/id", R"("gone")"},
  };
  for (const auto& [section, member, value] : cases) {
    SCOPED_TRACE(section);
    Json save = full;
    save[section][Json::json_pointer(member)] = Json::parse(value);
    Load(save);
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("Error during deserializing: ")));
    // Only the spoiled section is expected to be as in a new game; the others must be as loaded.
    save[section] = initial[section];
    EXPECT_EQ(Sections(), save);
  }
}

TEST_F(SectionsTest, NegativeQuantitiesBecomeZeroAndAnImpossibleCraftIsDropped) {
  Json save = full;
  save["Storages"]["resources"][0]["quantity"] = -3;
  // Level 99 is refused only for the craft in progress: craftedLevels keeps craftable.gym at 99,
  // as the last check shows.
  save["Craft"]["processData"]["craftableLevel"]["level"] = 99;
  Load(save);

  // ElementsAre fixes the number and the order of the errors: the craft one comes before the
  // storage one, and nothing else may be logged.
  EXPECT_THAT(log.TakeErrors(),
              testing::ElementsAre(HasSubstr(", craft process entry deleted"), HasSubstr("is negative")));
  EXPECT_EQ(Sections()["Storages"]["resources"][0]["quantity"], 0);
  EXPECT_EQ(Sections()["Craft"]["processData"]["hasCraftProcess"], false);
  EXPECT_EQ(Sections()["Craft"]["craftedLevels"], full["Craft"]["craftedLevels"]);
}

TEST_F(SectionsTest, HugeQuantitiesAndCrowdsAreCutDown) {
  Json save = full;
  // The largest int comes down to 1'000'000 and the 5000 skins to 300. The full save's two default
  // skins do not lower that 300.
  save["Storages"]["resources"][0]["quantity"] = std::numeric_limits<int>::max();
  save["Pawns"]["paidSkinsIDs"] = std::vector<std::string>(5000, "skin.cook");
  Load(save);

  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("5000 pawns"), HasSubstr("is too large")));
  EXPECT_EQ(Sections()["Storages"]["resources"][0]["quantity"], 1'000'000);
  EXPECT_EQ(Sections()["Pawns"]["paidSkinsIDs"].size(), 300);
}

TEST_F(SectionsTest, FlagsLooksAndTutorialProgressWriteThrough) {
  Load(full);
  // The full save has door open and does not mention hatch, so the calls below cover taking an ID
  // out, adding one, and reading one that has no entry.
  const UniqueID door("door"), hatch("hatch");
  auto& environment = Get<EnvironmentSave>();
  environment.IsOpenIdBool(door).Set(false);
  environment.IsOpenIdBool(hatch).Set(true);
  // Has to be read before it is set: an ID without an entry reads as Initial.
  EXPECT_EQ(environment.VisualsStateIdEnum(hatch).Value(), VisualsState::Initial);
  environment.VisualsStateIdEnum(hatch).Set(VisualsState::Open);
  // The node "first" is finished already, and setting it again must not list it twice. Clearing
  // "second" takes it out, which leaves only "first".
  Get<ITutorialSave>().SetNode("first", true);
  Get<ITutorialSave>().SetNode("second", false);

  EXPECT_EQ(Sections()["Environment"]["openObjectsIDs"].dump(), R"(["gate","hatch"])");
  // Index 0 is still gate, since a new ID goes to the end of the list.
  EXPECT_EQ(Sections()["Environment"]["visualStates"][1].dump(), R"({"id":"hatch","value":1})");
  EXPECT_EQ(Sections()["Tutorials_v2"]["finishedNodesIDs"].dump(), R"(["first"])");
}

TEST_F(SectionsTest, AVersionTwoSaveKeepsOnlyItsPaidPawns) {
  const TutorialSaveDropper dropper(Get<PawnsSettings>());
  Json save = full;
  // The same save is refused as version 3 and accepted as version 2, so the version alone makes
  // the difference.
  save["header"]["serializationVersion"] = 3;
  EXPECT_FALSE(dropper.CanConvert(save));

  save["header"]["serializationVersion"] = 2;
  ASSERT_TRUE(dropper.CanConvert(save));
  dropper.Convert(save);
  // Nothing else is left, not even the header. The paid skins are carried over from the save,
  // while the default ones are replaced by the start skins of the settings.
  Json expected;
  expected["Pawns"]["paidSkinsIDs"] = full["Pawns"]["paidSkinsIDs"];
  expected["Pawns"]["defaultSkinsIDs"] = Get<PawnsSettings>().StartSkinIDs();
  EXPECT_EQ(save, expected);
}

}  // namespace

}  // namespace Corvane::Tarnwick
