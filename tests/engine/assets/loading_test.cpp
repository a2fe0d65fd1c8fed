/*
 * Loads small pieces of JSON and checks the objects, references and error messages that come of
 * them. The fixture registers three types and writes the template Crate, on which the tests build
 * further templates, scenes and assets. `Recipe` stands for assets that point to one another,
 * `Saved` for a component that needs an identifier, and `Crate` for one with nested, checked and
 * referring fields.
 */
#include "engine/assets/callback_list.h"
#include "tests/support/engine_test.h"

namespace Corvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Recipe : Asset {
  const Recipe* needs = nullptr;
  std::vector<const Recipe*> steps;
  Template<> model;
  FIELDS(Recipe, (Asset), (), (needs, steps, model));
};

// A given id is taken as it stands and a missing one is derived, but both are claimed through the
// node, so that two alike can be reported.
struct Identifier {
  void ReadData(const DataNode& node) { node.ClaimId(value = node.AsText()); }
  void ReadAbsent(const DataNode& node) { node.ClaimId(value = node.StampedId()); }
  std::string value;
};

struct Saved : Component {
  Identifier id;
  FIELDS(Saved, (Component), (), (id));
};

enum class Fastening { None, Latch, Padlock };
ENUM_NAMES(Fastening, None, Latch, Padlock);

// In `FIELDS` the last list holds what the data may leave out and the one before it what it must
// give: without `work` or `work.amount` the load fails, without `workers` it stays 0. `knocks` is
// in neither, so it is no field of the data.
struct Crate : Component {
  struct Work {
    float amount = 0;
    int workers = 0;
    FIELDS(Work, (), (amount), (workers));
  };

  void Validate() const override { CheckField(columns > 1, "columns", "must be at least 2"); }

  Work work;
  int columns = 2;
  int knocks = 0;
  Ref<Object> lid;
  const Recipe* recipe = nullptr;
  Fastening fastening = Fastening::None;
  CallbackList opened;
  FIELDS(Crate, (Component), (work), (columns, lid, recipe, fastening, opened));
};

class LoadingTest : public EngineTest {
 protected:
  LoadingTest() {
    Types().Add<Recipe>();
    Types().Add<Saved>();
    Types().Add<Crate>().Method("Knock", [](Crate& crate) { ++crate.knocks; });
    Author("Crate", R"({"Crate": {"work": {"amount": 3, "workers": 1}, "lid": "Lid"},
                        "children": [{"name": "Lid", "Saved": {}}]})");
  }
};

TEST_F(LoadingTest, TemplatesNestAndTakeOverrides) {
  Author("BigCrate", R"({"template": "Crate", "Crate": {"work": {"amount": 9}}})");
  Object& scene = LoadScene(R"({"children": [
      {"name": "a", "template": "BigCrate", "uid": "1", "Crate": {"opened": ["b:Crate.Knock"]}},
      {"name": "b", "template": "Crate", "overrides": {"Lid": {"active": false, "Saved": null}}}]})");

  const Crate& a = scene.FindChild("a")->Get<Crate>();
  const Crate& b = scene.FindChild("b")->Get<Crate>();
  // BigCrate changes only the amount, and the worker comes from the Crate beneath it, so nested
  // fields are merged one by one.
  EXPECT_EQ(a.work.amount, 9);
  EXPECT_EQ(a.work.workers, 1);
  EXPECT_EQ(a.lid->Path(), "Test/a/Lid");
  EXPECT_FALSE(b.lid->IsActive());
  // The null takes the component away. Since b has no `uid`, a Lid that kept it would fail to load
  // for want of an identifier.
  EXPECT_EQ(b.lid->Find<Saved>(), nullptr);
  a.opened.Invoke();
  EXPECT_EQ(b.knocks, 1);

  const Crate& copy = Resources::Current().LoadTemplate<Crate>("BigCrate").Instantiate(scene, {1, 2, 3});
  EXPECT_TRUE(copy.IsRunning());
  EXPECT_EQ(copy.lid->Position(), Vec3(1, 2, 3));
}

TEST_F(LoadingTest, DerivedIdentifiersNeverChange) {
  Object& scene = LoadScene(R"({"children": [{"name": "any name", "template": "Crate", "uid": "1"}]})");
  // The text is fixed here, so a change in the way an absent id is derived fails the test.
  EXPECT_EQ(scene.FindInChildren<Saved>()->id.value, "bf9ac9b9-b0f3-4560-8280-dd8493f1a207");
}

TEST_F(LoadingTest, AssetsReferToEachOtherInCycles) {
  Author("Tent", R"({"$type": "Recipe", "model": "Pitched", "steps": [
      {"$type": "Recipe", "$name": "1"}, {"$type": "Recipe", "$name": "2", "needs": "Bench"}]})");
  Author("Bench", R"({"$type": "Recipe", "needs": "Tent#1"})");
  Author("Pitched", R"({"Crate": {"work": {"amount": 1}, "recipe": "Tent"}})");
  const Recipe& tent = Resources::Current().Load<Recipe>("Tent");
  // Tent's second step needs Bench, which needs `Tent#1`, the step named 1 inside Tent: the chain
  // comes back to the file it started from.
  EXPECT_EQ(tent.steps[1]->needs->needs, tent.steps[0]);
  EXPECT_EQ(tent.model.Prototype().Get<Crate>().recipe, &tent);
}

TEST_F(LoadingTest, BadDataNamesTheFileTheObjectAndTheField) {
  Author("Loop", R"({"children": [{"template": "Loop"}]})");
  const std::pair<const char*, const char*> cases[] = {
      {R"("Crat": {})", "S.json, object S/x, field Crat: unknown field or component type"},
      {R"("Crate": {})", "S.json, object S/x, Crate, field work: is required"},
      {R"("Crate": {"work": {"amount": "3"}})", "field work.amount: must be a number"},
      {R"("Crate": {"work": {"amount": 3, "speed": 1}})", "field work.speed: unknown field"},
      {R"("Crate": {"work": {"amount": 3}, "columns": 1})", "field columns: must be at least 2"},
      {R"("Crate": {"work": {"amount": 3}, "lid": "Top"})", "field lid: there is no object Top"},
      {R"("Crate": {"work": {"amount": 3}, "recipe": "Soup"})", "field recipe: there is no asset Soup"},
      {R"("Crate": {"work": {"amount": 3}, "fastening": "Chain"})",
       "field fastening: must be one of None, Latch, Padlock"},
      {R"("Crate": {"work": {"amount": 3}, "opened": ["Crate.Fly"]})", "opened[0]: there is no method"},
      {R"("Saved": [{"id": "k"}, {"id": "k"}])", "field id: repeats the identifier of S/x"},
      {R"("template": "Crate")", "Crate.json, object S/x/Lid, Saved, field id: needs an identifier"},
      {R"("template": "Crate", "overrides": {"Top": {}})", "overrides.Top: the template has no such child"},
      {R"("template": "Loop")", "Loop.json, field template: contains itself"},
      {R"("tag": "a", "tag": "b")", "S.json, field tag: is given twice"},
  };
  int number = 0;
  for (const auto& [fields, message] : cases) {
    // Each scene gets a file name of its own, 1S, 2S and so on. It ends in S so that the expected
    // `S.json` is found in the message.
    const std::string scene = fmt::format(R"({{"name": "S", "children": [{{"name": "x", {}}}]}})", fields);
    EXPECT_THAT([&] { LoadScene(scene, fmt::format("{}S", ++number)); },
                ThrowsMessage<DataError>(HasSubstr(message)));
  }
  EXPECT_TRUE(engine->Get<Scenes>().Loaded().empty());
}

}  // namespace
}  // namespace Corvane
