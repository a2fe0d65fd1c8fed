/*
 * Loads authored settings assets and checks what they work out from their data and which data they
 * refuse. The fixture registers the game's types and authors one set of beds; a test adds the
 * assets it needs and loads them by path, with "#" and a level's name for a part of an asset.
 * Refusals show up as exceptions from the load itself, while a wrong question to a loaded asset is
 * answered with an empty value, a logged error or an exception.
 */
#include "game/base/dinos/tamed_dinos.h"
#include "game/foundation/settings/craft_settings.h"
#include "game/foundation/settings/craftable_base_parts.h"
#include "game/foundation/settings/craftable_dinos.h"
#include "game/foundation/settings/pawns_settings.h"
#include "game/foundation/tools/sample_path.h"
#include "tests/game/foundation/composed_test.h"

namespace Corvane::Tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SettingsTest : public ComposedTest {
 protected:
  SettingsTest() {
    Compose([](Container&) {});
    AuthorBeds("Beds");
  }

  // Every path gets the same id, "beds", which is what makes a second copy a different asset with
  // a clashing id.
  void AuthorBeds(const std::string& path) {
    Author(path, R"({"$type": "CraftableBeds", "id": {"$type": "UniqueIDAsset", "id": "beds"},
      "craftableName": "Beds", "sprite": "Sprites/Icons/Tent", "levels": [
        {"$type": "CraftableBedsLevel", "$name": "1", "capacity": 2, "craftRecipe": {"workAmount": 1}},
        {"$type": "CraftableBedsLevel", "$name": "2", "capacity": 5,
         "craftRecipe": {"workAmount": 1, "requirement": "#1"}}]})");
  }

  // Bound before the constructor's body runs. Compose refills the type registry inside this same
  // object, so the reference stays good.
  Resources& resources = Resources::Current();
};

TEST_F(SettingsTest, ALevelLearnsItsOwnerAndIndexAndIsForeignToOthers) {
  AuthorBeds("Bunks");
  // The level is asked for before its owner, and still has to know it.
  const auto& second = resources.Load<CraftableLevel>("Beds#2");
  const auto& beds = resources.Load<CraftableBeds>("Beds");
  const auto& bunks = resources.Load<CraftableBeds>("Bunks");

  EXPECT_EQ(second.Craftable(), &beds);
  EXPECT_EQ(beds.GetIndexLevel(&second), 1);
  EXPECT_EQ(beds.OwnLevel(&second)->capacity, 5);
  // Bunks has levels with the same names and numbers, so ownership goes by the object and not by
  // its content. This query logs nothing; the one error below comes from the index.
  EXPECT_EQ(bunks.OwnLevel(&second), nullptr);
  EXPECT_EQ(bunks.GetIndexLevel(&second), std::numeric_limits<int>::min());
  EXPECT_THAT(log.TakeErrors(), ElementsAre("This level is not listed"));
  EXPECT_THROW(beds.GetLevel(-1), std::out_of_range);
}

TEST_F(SettingsTest, ADinosaurKnowsItsOwnKind) {
  const auto& craftable = resources.Load<CraftableIguanodon>("Settings/_TW/Craftables/Iguanodon");
  ATamedDino* dino = craftable.TamedDinoTemplate().Prototype().Find<ATamedDino>();

  EXPECT_EQ(CraftableIguanodon::CastTamedDino(dino), &craftable.TamedIguanodonTemplate().Prototype());
  EXPECT_EQ(CraftableTriceratops::CastTamedDino(dino), nullptr);
}

TEST_F(SettingsTest, CraftSettingsThatWouldConfuseSavesAreRefused) {
  AuthorBeds("Bunks");
  // Each row holds the dino list, the start list and the expected message. The format call below
  // takes the two lists the other way round, in the order of the JSON.
  const std::array<std::string, 3> cases[] = {
      {"", R"("Beds#1", "Beds#2")", "Duplication by Craftable unacceptable: Beds"},
      {R"("Bunks")", "", "Bunks repeats the id beds"},
      {"", R"("Bunks#1")", "Bunks#1 is in neither craft list"},
  };
  for (int number = 0; const auto& [dinos, start, problem] : cases) {
    const std::string path = fmt::format("Settings{}", ++number);
    Author(path, fmt::format(R"({{"$type": "CraftSettings", "startCraftedLevel": [{}],
      "mainCraftList": {{"$type": "CraftList", "list": ["Beds"]}},
      "dinoCraftList": {{"$type": "CraftList", "list": [{}]}}}})",
                             start, dinos));
    EXPECT_THAT([&] { resources.LoadAny(path); }, ThrowsMessage<DataError>(HasSubstr(problem)));
  }
}

TEST_F(SettingsTest, StartSkinsGoRoundAndTheLastSpeedUpDurationRepeats) {
  Author("Pawns", R"({"$type": "PawnsSettings", "pawnTemplate": "Pawns/Pawn", "startPawnsQuantity": 3,
    "speedUpDurations": [10, 20], "demoSpeedUpDuration": 0.5, "skins": {"$type": "PawnSkins",
    "defaultSkins": ["Settings/_TW/Skins/Scout", "Settings/_TW/Skins/Cook"]}})");
  const auto& pawns = resources.Load<PawnsSettings>("Pawns");

  EXPECT_THAT(pawns.StartSkinIDs(), ElementsAre("skin.scout", "skin.cook", "skin.scout"));
  // Durations are authored in minutes: 10 * 60 = 600. Index 7 is past the end and takes the last,
  // 20 * 60 = 1200, while the demo's 0.5 gives 30 at that same index.
  EXPECT_EQ(pawns.GetSpeedUpDurationInSeconds(0, false), 600);
  EXPECT_EQ(pawns.GetSpeedUpDurationInSeconds(7, false), 1200);
  EXPECT_EQ(pawns.GetSpeedUpDurationInSeconds(7, true), 30);
}

TEST_F(SettingsTest, APathGivesItsWaypointsBothWays) {
  const auto& path = LoadScene(R"({"SamplePath": {"path": ["A", "B", "C", "D", "B", "C", "B"]}, "children": [
    {"name": "A"}, {"name": "B", "position": [0, 0, 4]}, {"name": "C", "position": [2, 0, 4]},
    {"name": "D", "position": [2, 0, 0]}]})")
                         .Get<SamplePath>();
  const Vec3 a(0), b(0, 0, 4), c(2, 0, 4), d(2, 0, 0);

  // The seven points are a start and two cubic curves of two control points and an end: A, then B
  // C D, then B C B. Waypoints come in threes as end, control, control, and leave out the start.
  // The reverse begins at the last point, so it also swaps the controls of each curve.
  EXPECT_THAT(path.GetWaypoints(), ElementsAre(d, b, c, b, b, c));
  EXPECT_THAT(path.GetWaypointsReverse(), ElementsAre(d, c, b, a, c, b));
  // Each curve counts as the mean of its chord and its control polygon: (2 + 10) / 2 = 6 for the
  // first, and sqrt(20) + 2 for the second.
  EXPECT_FLOAT_EQ(path.GetLength(), 8 + std::sqrt(20.0f));
  // A quarter of two curves is the middle of the first: x = (3 * 2 + 2) / 8 = 1 and z = (3 * 4 + 3
  // * 4) / 8 = 3.
  EXPECT_EQ(path.Interpolate(0.25f), Vec3(1, 0, 3));
  EXPECT_EQ(path.Interpolate(1), b);
}

}  // namespace

}  // namespace Corvane::Tarnwick
