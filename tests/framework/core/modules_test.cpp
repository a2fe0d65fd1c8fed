/*
 * Covers three parts of the game's start: installing modules by priority, binding config assets,
 * and values kept in the preferences. The module test reads the order from a string that the
 * modules append to. The stored value tests write through one PreferenceStoredValue and read
 * through a new one, some across a restart, and also put raw text straight into the preferences to
 * see how it is parsed.
 */
#include "engine/platform/language.h"
#include "engine/storage/preferences.h"
#include "framework/core/modules/config.h"
#include "framework/core/modules/configs_installer.h"
#include "framework/core/modules/module_list.h"
#include "framework/core/utils/preference_stored_value.h"
#include "tests/support/engine_test.h"

namespace Corvane {
namespace {

using testing::ElementsAre;

// Name, rank, platform and build are template arguments because ModuleList takes classes, not
// objects. Each combination is thus a class of its own.
template <char Name, Priority Rank, PlatformType Platform = PlatformType::Any,
          BuildType Build = BuildType::Any>
struct Module : ModuleInstaller {
  // Leaves the module's letter in the string that the test bound, so a module that is skipped
  // leaves no trace.
  void Init(std::string& order) { order += Name; }
  void InstallBindings(Container&) override {}
  Priority GetPriority() const override { return Rank; }
  PlatformType SupportedPlatformType() const override { return Platform; }
  BuildType SupportedBuildType() const override { return Build; }
};

TEST(Modules, InstallByPriorityThenAsListedAndOnlyIfMeantForTheReleasedGame) {
  using enum Priority;
  std::string order;
  Container container;
  // Has to be bound before Install, which needs the string for the modules' Init.
  container.BindInstance(order);
  // The list is deliberately out of order: High goes first and Low last, while b and c share a
  // priority and keep their listed order. The iOS module x and the debug module y are left out,
  // but the one for mobile is installed.
  ModuleList()
      .Add<Module<'d', Low>, Module<'b', Simple>, Module<'c', Simple, PlatformType::Mobile>>()
      .Add<Module<'x', Simple, PlatformType::IOS>, Module<'y', Simple, PlatformType::Any, BuildType::Debug>>()
      .Add<Module<'a', High>>()
      .Install(container);
  EXPECT_EQ(order, "abcd");
}

struct Tides : Config {
  int height = 0;
  FIELDS(Tides, (Config), (height), ());
};

using Configs = EngineTest;

TEST_F(Configs, AreBoundAsTheirOwnClass) {
  // The class has to be registered before the installer reads an asset that names it in "$type".
  Types().Add<Tides>();
  // The shipped ones are of classes that only the game knows.
  for (const std::string& shipped : Resources::Current().List("Configs")) Author(shipped, "{}");
  Author("Configs/Spring", R"({"$type": "Tides", "height": 7})");
  Container container;
  ConfigsInstaller().InstallBindings(container);
  EXPECT_EQ(container.Resolve<Tides>().height, 7);
  // The same config is also found through the interface, and its name is that of the asset, not of
  // the class.
  EXPECT_EQ(container.Resolve<IConfig>().Name(), "Spring");
}

using StoredValues = EngineTest;

TEST_F(StoredValues, AreWrittenAsTextAndSurviveARestart) {
  std::vector<int> heard;
  // Constructing the value already stores the default and calls the handler, which is why 1000 is
  // heard first.
  PreferenceStoredValue<int> gems("Gems", [&](int value) { heard.push_back(value); }, 1000);
  EXPECT_EQ(Preferences::Current().Find("local:Gems"), "1000");
  gems.SetValue(-5);
  // Setting an equal value is not filtered out; the handler is called again.
  gems.SetValue(-5);
  EXPECT_THAT(heard, ElementsAre(1000, -5, -5));
  PreferenceStoredValue<bool>("Flag", false).SetValue(true);
  // Nothing is set here: the construction alone must store "Russian".
  PreferenceStoredValue<SystemLanguage>("Lang", SystemLanguage::Russian);

  Restart();
  EXPECT_EQ(Preferences::Current().Find("local:Flag"), "True");
  EXPECT_EQ(Preferences::Current().Find("local:Lang"), "Russian");
  // The defaults here differ from what was stored, so a value that was not read back would show.
  EXPECT_EQ(PreferenceStoredValue<int>("Gems", 0).Value(), -5);
  EXPECT_TRUE(PreferenceStoredValue<bool>("Flag", false).Value());
}

TEST_F(StoredValues, ReadTheOtherSpellings) {
  // Puts raw text under the key and reads it through a new stored value, whose type follows from
  // the default.
  const auto restored = [](const char* text, auto defaultValue) {
    Preferences::Current().Set("local:Key", text);
    return PreferenceStoredValue<decltype(defaultValue)>("Key", defaultValue).Value();
  };
  EXPECT_TRUE(restored("tRUE", false));
  EXPECT_EQ(restored("+12", 0), 12);
  // A number is accepted for an enum too, and 10 is the value of English.
  EXPECT_EQ(restored("10", SystemLanguage::Russian), SystemLanguage::English);
}

TEST_F(StoredValues, TextThatDoesNotParseGivesWayToTheDefaultInALineThatNamesTheKey) {
  const auto restored = [&](const char* text, auto defaultValue) {
    Preferences::Current().Set("local:Key", text);
    const auto value = PreferenceStoredValue<decltype(defaultValue)>("Key", defaultValue).Value();
    // After a failure the default has replaced the bad text in the preferences, so the same error
    // will not return at the next start.
    EXPECT_EQ(Preferences::Current().Find("local:Key"), StoredText::From(defaultValue)) << text;
    return value;
  };
  // Empty text, a word, trailing characters, two signs, and a number beyond the 32-bit maximum of
  // 2147483647.
  for (const char* text : {"", "NaN", "12x", "+-1", "99999999999"}) {
    EXPECT_EQ(restored(text, 1000), 1000) << text;
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(fmt::format("Failed to convert type int to string: \"local:Key\" holds \"{}\", "
                                        "which is not a 32-bit integer",
                                        text)));
  }

  // The result is true because of the default, not because "yes" is understood, as the error
  // shows.
  EXPECT_TRUE(restored("yes", true));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Failed to convert type bool to string: \"local:Key\" holds "
                                            "\"yes\", which is neither True nor False"));

  EXPECT_EQ(restored("Klingon", SystemLanguage::Russian), SystemLanguage::Russian);
  EXPECT_THAT(
      log.TakeErrors(),
      ElementsAre("Failed to convert type Corvane.SystemLanguage to string: \"local:Key\" holds "
                  "\"Klingon\", which is an unknown name: it must be one of Unknown, English, Chinese, "
                  "French, German, Italian, Japanese, Korean, Polish, Portuguese, Russian, Spanish, "
                  "Turkish, Ukrainian, or a 32-bit integer"));
}

}  // namespace
}  // namespace Corvane
