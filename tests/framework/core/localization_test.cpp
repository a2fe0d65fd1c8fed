#include "engine/platform/platform.h"
#include "engine/storage/preferences.h"
#include "framework/core/localization/l10n.h"
#include "framework/core/localization/localization_settings.h"
#include "framework/core/localization/text_format.h"
#include "tests/support/engine_test.h"

namespace Corvane {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using enum SystemLanguage;

TEST(Csv, ReadsQuotesLineEndsAndGaps) {
  using Row = CsvReader::Row;
  EXPECT_THAT(CsvReader().Read("a,,b,,\r\n\n,,\r\"x,\"\"y\"\"\",\"one\r\n\r\ntwo\"\nlast\n\"never,closed\nc"),
              ElementsAre(Row{"a", "", "b"}, Row{"x,\"y\"", "one\n\ntwo"}, Row{"last"}));
}

TEST(Plurals, PickTheFormByTheLastDigits) {
  const std::map<std::string, std::vector<int>> counts{
      {"one", {1, 21, 101}}, {"few", {2, 3, 4, 22}}, {"many", {0, 5, 11, 12, 14, 111, 25, -1, -2}}};
  for (const auto& [form, numbers] : counts) {
    for (const int number : numbers) {
      EXPECT_EQ(ProcessArgsAndPlurals("[0|one|few|many]", {std::to_string(number)}), form) << number;
    }
  }
  EXPECT_EQ(ProcessArgsAndPlurals("{1} [1|egg|eggs]\\n{0} [0|egg|eggs]!", {"21", "5"}), "5 eggs\n21 egg!");
}

TEST(Plurals, AFormThatExpandsToAConstructIsLeftAtThat) {
  EXPECT_EQ(ProcessArgsAndPlurals("[0|$&$&|b]", {"1"}), "[0|$&$&|b][0|$&$&|b]");
  EXPECT_EQ(ProcessArgsAndPlurals("[0|egg|$2s]", {"2"}), "eggs");
}

TEST(Plurals, MistakesAreLoggedAndGiveTheLastForm) {
  LogCapture log;
  EXPECT_EQ(ProcessArgsAndPlurals("[٣|a|b|c] [1|a|b|c] [0|a|b|c] [0|a|b|c]", {"x"}), "c c c c");
  EXPECT_THAT(log.warnings, ElementsAre(StartsWith("Cannot parse argument number"), StartsWith("Not enough"),
                                        StartsWith("Cannot parse argument 0, which is x.")));
}

// A width in the table could otherwise take all the memory there is.
TEST(Placeholders, ThatWouldMakeATextTooLongThrow) {
  EXPECT_EQ(ProcessArgsAndPlurals("{:>1024}", {"x"}).size(), 1024);
  for (const char* text : {"x{0:1024}", "{0:600}{0:600}", "{:2147483647}"})
    EXPECT_THROW(ProcessArgsAndPlurals(text, {"x"}), fmt::format_error) << text;
}

class Texts : public EngineTest {
 protected:
  L10n& StartOnDeviceIn(SystemLanguage language) {
    assets.Write("Lexpack.csv",
                 "Key,English,Russian\n=Heading,a,b\nbare\nhello,Hello\nyes,Aye,\nyes,Yes,Да\n");
    settings.items = {{English}, {Russian}, {German}, {.language = French, .disabled = true}};
    engine->Get<HeadlessDevice>().facts.language = language;
    l10n.emplace().Init(settings);
    l10n->EnsureReady();
    return *l10n;
  }

  LocalizationSettings settings;
  std::optional<L10n> l10n;
};

TEST_F(Texts, ComeFromTheColumnOfTheDevicesLanguageUntilThePlayerSwitches) {
  L10n& texts = StartOnDeviceIn(Russian);
  EXPECT_EQ(texts.Localize("yes"), "Да");
  EXPECT_EQ(texts.Localize("hello"), "Hello");
  for (const char* key : {"=Heading", "bare", "missing"}) EXPECT_EQ(texts.Localize(key), key);

  EXPECT_THROW(texts.SwitchLanguageTo(French), std::invalid_argument);
  texts.SwitchLanguageTo(English);
  EXPECT_EQ(texts.Localize("yes"), "Yes");
  Restart();
  EXPECT_EQ(StartOnDeviceIn(Russian).Current(), English);
}

TEST_F(Texts, FallBackToEnglish) {
  L10n& texts = StartOnDeviceIn(French);
  EXPECT_EQ(Preferences::Current().Find("local:Lang"), "English");

  texts.SwitchLanguageTo(German);
  EXPECT_EQ(texts.Current(), English);
  EXPECT_EQ(Preferences::Current().Find("local:Lang"), "German");
  EXPECT_THAT(
      log.warnings,
      ElementsAre("There is no localization for German language in Lexpack, using default English language"));
}

}  // namespace
}  // namespace Corvane
