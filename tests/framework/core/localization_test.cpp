/*
 * Follows a text from the CSV table to what the player sees: reading the records, picking plural
 * forms, filling placeholders, and choosing the language. The first tests call the reader and the
 * formatter directly. The Texts fixture writes a table, sets the language of the device and starts
 * an L10n on them, after which tests compare both the texts and the log. TakeErrors is called
 * between steps so that later checks see new errors.
 */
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

// Compares the line number as well as the cells, since error messages rely on the line where a
// record begins.
MATCHER_P2(RecordOf, line, cells, "") { return arg.line == line && arg.cells == CsvReader::Row(cells); }

TEST(Csv, ReadsQuotesLineEndsAndGaps) {
  using Cells = std::vector<std::string>;
  EXPECT_THAT(CsvReader().Read("a,,b,,\r\n\n,,\r\"x,\"\"y\"\"\",\"one\r\n\r\ntwo\"\nlast\n"),
              ElementsAre(RecordOf(1, Cells{"a", "", "b"}), RecordOf(4, Cells{"x,\"y\"", "one\n\ntwo"}),
                          RecordOf(7, Cells{"last"})));
}

TEST(Csv, AMistakeLeavesOutItsRecordAndReadingGoesOnAtTheNextLine) {
  using Cells = std::vector<std::string>;
  struct Case {
    std::string damaged;
    std::string mistake;
  };
  const std::vector<Case> cases{
      {"k,\"never closed\n", "2: the quotation that begins here is never closed"},
      {"k,\"spans\r\nlines\"and then some\n", "3: there is text after the closing quotation mark of a cell"},
      {"k,\"two\nlines\",5\" screen\n", "3: a quotation mark is in a cell that does not begin with one"},
  };
  for (const auto& [damaged, mistake] : cases) {
    std::vector<std::string> mistakes;
    const auto records = CsvReader().Read(
        "first,1\n" + damaged + "next,2\n",
        [&](int line, std::string_view what) { mistakes.push_back(fmt::format("{}: {}", line, what)); });
    const int next = 2 + static_cast<int>(std::ranges::count(damaged, '\n'));
    EXPECT_THAT(mistakes, ElementsAre(mistake)) << damaged;
    EXPECT_THAT(records, ElementsAre(RecordOf(1, Cells{"first", "1"}), RecordOf(next, Cells{"next", "2"})))
        << damaged;
  }
}

TEST(Plurals, PickTheFormByTheLastDigits) {
  // One is for numbers ending in 1 but not 11, few for those ending in 2 to 4 but not 12 to 14,
  // and many for the rest. So 21 takes the first form, 111 the third, and negative numbers the
  // third as well.
  const std::map<std::string, std::vector<int>> counts{
      {"one", {1, 21, 101}}, {"few", {2, 3, 4, 22}}, {"many", {0, 5, 11, 12, 14, 111, 25, -1, -2}}};
  for (const auto& [form, numbers] : counts) {
    for (const int number : numbers) {
      EXPECT_EQ(ProcessArgsAndPlurals("[0|one|few|many]", {std::to_string(number)}), form) << number;
    }
  }
  // The number in a construct says which argument to count by, so the order in the text is free:
  // {1} is 5 and takes "eggs", {0} is 21 and takes "egg". A backslash followed by n in the text
  // becomes a real line end.
  EXPECT_EQ(ProcessArgsAndPlurals("{1} [1|egg|eggs]\\n{0} [0|egg|eggs]!", {"21", "5"}), "5 eggs\n21 egg!");
}

TEST(Plurals, AFormThatExpandsToAConstructIsLeftAtThat) {
  // The chosen form acts as a regex replacement, where $& stands for the whole construct. The
  // result holds the construct twice and must not be processed again, or it would grow without
  // end.
  EXPECT_EQ(ProcessArgsAndPlurals("[0|$&$&|b]", {"1"}), "[0|$&$&|b][0|$&$&|b]");
  // $2 stands for the construct's first form, so "$2s" becomes "eggs".
  EXPECT_EQ(ProcessArgsAndPlurals("[0|egg|$2s]", {"2"}), "eggs");
}

TEST(Plurals, MistakesAreLoggedAndGiveTheLastForm) {
  LogCapture log;
  // The first construct has a digit that is not an ASCII one, the second asks for an argument that
  // was not given, and the last two count by "x". Four constructs give three warnings, since the
  // repeated one is not logged again.
  EXPECT_EQ(ProcessArgsAndPlurals("[٣|a|b|c] [1|a|b|c] [0|a|b|c] [0|a|b|c]", {"x"}), "c c c c");
  EXPECT_THAT(log.warnings, ElementsAre(StartsWith("Cannot parse argument number"), StartsWith("Not enough"),
                                        StartsWith("Cannot parse argument 0, which is x.")));
}

// A width in the table could otherwise take all the memory there is.
TEST(Placeholders, ThatWouldMakeATextTooLongThrow) {
  // 1024 characters still pass. The limit is on the whole text: "x{0:1024}" would make 1025, and
  // two widths of 600 would make 1200 though neither is too long alone.
  EXPECT_EQ(ProcessArgsAndPlurals("{:>1024}", {"x"}).size(), 1024);
  for (const char* text : {"x{0:1024}", "{0:600}{0:600}", "{:2147483647}"})
    EXPECT_THROW(ProcessArgsAndPlurals(text, {"x"}), fmt::format_error) << text;
}

class Texts : public EngineTest {
 protected:
  // There is no German column although German is among the settings' languages, so starting on
  // this table logs an error about it.
  static constexpr char kTable[] = "Key,English,Russian\n=Heading,a,b\nhello,Hello,Привет\nyes,Yes,Да\n";

  Texts() { settings.items = {{English}, {Russian}, {German}, {.language = French, .disabled = true}}; }

  // The table and the device's language are set before the L10n starts, because EnsureReady
  // depends on both. Calling this again replaces the L10n; the reference returned earlier is then
  // dangling.
  L10n& StartOnDeviceIn(SystemLanguage language, std::string_view table = kTable) {
    assets.Write("Lexpack.csv", table);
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

  // French is listed but disabled, so it cannot be chosen.
  EXPECT_THROW(texts.SwitchLanguageTo(French), std::invalid_argument);
  texts.SwitchLanguageTo(English);
  EXPECT_EQ(texts.Localize("yes"), "Yes");
  Restart();
  // The player's choice outlives the restart and wins over the Russian device.
  EXPECT_EQ(StartOnDeviceIn(Russian).Current(), English);
  // The table is read at both starts, so the line may come more than once.
  EXPECT_THAT(log.TakeErrors(), testing::Each("Lexpack.csv, line 1: there is no column for German"));
}

TEST_F(Texts, AKeyWithoutARowIsShownAsItStandsAndLoggedOnceWhenFirstAskedFor) {
  L10n early;
  early.Init(settings);
  EXPECT_EQ(early.Localize("yes"), "yes");
  EXPECT_THAT(log.TakeErrors(), testing::IsEmpty()) << "Before the table is read, no key has a text";

  L10n& texts = StartOnDeviceIn(Russian);
  // The keys without letters come back silently, and a repeated key is not logged again.
  // "=Heading" has a row in the table but does not count as a key.
  for (const char* key : {"missing", "=Heading", "", "2:05", "{0}: {1}", "missing"}) {
    EXPECT_EQ(texts.Localize(key), key);
  }
  texts.SwitchLanguageTo(English);
  // A new language and arguments do not make the same key be logged a second time.
  EXPECT_EQ(texts.Localize("missing", {"1"}), "missing");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Lexpack.csv, line 1: there is no column for German",
                                            "Lexpack.csv has no text for \"missing\"",
                                            "Lexpack.csv has no text for \"=Heading\""));
}

TEST_F(Texts, FallBackToEnglish) {
  L10n& texts = StartOnDeviceIn(French);
  // The device's French is disabled, so English is used and stored as the choice.
  EXPECT_EQ(Preferences::Current().Find("local:Lang"), "English");

  texts.SwitchLanguageTo(German);
  // German is enabled, so the switch is accepted and stored, but without a column the texts stay
  // English.
  EXPECT_EQ(texts.Current(), English);
  EXPECT_EQ(Preferences::Current().Find("local:Lang"), "German");
  EXPECT_THAT(
      log.warnings,
      ElementsAre("There is no localization for German language in Lexpack, using default English language"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Lexpack.csv, line 1: there is no column for German"));
}

TEST_F(Texts, ADamagedRowIsLoggedWithItsLineAndTheRestOfTheTableServes) {
  struct Case {
    std::string rows;
    std::vector<std::string> errors;
    /// What the row's key shows in Russian, if it is not the key itself.
    std::string shown;
  };
  // Broken quoting, a missing key or a row without texts leaves nothing to show. Where one
  // language is missing, the other's text is used, so "damaged,Hello" shows "Hello" in Russian. An
  // unquoted comma shifts the cells, which makes " world" the Russian text. Of two rows with one
  // key, the later wins. A plural form that cannot be read is reported, yet its text is still
  // shown as written; "[Beta]" has no bar and is not taken for a form.
  const std::vector<Case> cases{
      {"damaged,\"Hello,Привет", {"line 3: the quotation that begins here is never closed"}},
      {"damaged,Hello,\"Привет\"!", {"line 3: there is text after the closing quotation mark of a cell"}},
      {"damaged,5\" screen,5\" экран",
       {"line 3: a quotation mark is in a cell that does not begin with one"}},
      {"damaged,Hello", {"line 3: damaged: there is no text for Russian"}, "Hello"},
      {"damaged,,Привет", {"line 3: damaged: there is no text for English"}, "Привет"},
      {"damaged",
       {"line 3: damaged: there is no text for English", "line 3: damaged: there is no text for Russian"}},
      {"damaged,Hello, world,Привет",
       {"line 3: damaged: the row has more cells than there are columns: a text with a comma needs quotation "
        "marks"},
       " world"},
      {",Hello,Привет", {"line 3: the row has no key"}},
      {"damaged,Old,Старый\ndamaged,New,Новый", {"line 4: damaged: the key is on line 3 already"}, "Новый"},
      {"damaged,[0|egg] found,[0|яйцо|яйца|яиц] найдено",
       {"line 3: damaged: the plural form [0|egg] for English cannot be read"},
       "[0|яйцо|яйца|яиц] найдено"},
      {"damaged,Eggs: [0|egg|eggs,Яйца: [0|яйцо|яйца|яиц]",
       {"line 3: damaged: the plural form [0|egg|eggs for English cannot be read"},
       "Яйца: [0|яйцо|яйца|яиц]"},
      {"damaged,[x|egg|eggs] [Beta],[٣|яйцо|яйца] [Бета]",
       {"line 3: damaged: the plural form [x|egg|eggs] for English cannot be read",
        "line 3: damaged: the plural form [٣|яйцо|яйца] for Russian cannot be read"},
       "[٣|яйцо|яйца] [Бета]"},
  };
  // German is left out so that its missing column adds no error to the lists compared below.
  settings.items = {{English}, {Russian}};
  for (const auto& [rows, errors, shown] : cases) {
    Restart();
    const std::string table = "Key,English,Russian\nfirst,First,Первый\n" + rows + "\nlast,Last,Последний\n";
    L10n& texts = StartOnDeviceIn(Russian, table);
    std::vector<std::string> expected;
    for (const std::string& error : errors) expected.push_back("Lexpack.csv, " + error);
    EXPECT_THAT(log.TakeErrors(), testing::ContainerEq(expected)) << rows;
    EXPECT_EQ(texts.Localize("damaged"), shown.empty() ? "damaged" : shown) << rows;
    EXPECT_EQ(texts.Localize("first"), "Первый") << rows;
    EXPECT_EQ(texts.Localize("last"), "Последний") << rows;
    // Asking for the key above logged it as missing. Taking that error here keeps it out of the
    // next case's comparison.
    if (shown.empty()) EXPECT_THAT(log.TakeErrors(), ElementsAre("Lexpack.csv has no text for \"damaged\""));
  }
}

TEST_F(Texts, WithoutAColumnForEnglishTheTableCannotServe) {
  // An empty table, a header without English, and a table without a header, whose first row is
  // then taken for one. Russian texts alone are not enough, even on a Russian device.
  for (const char* table : {"", "Key,Russian\nyes,Да\n", "yes,Yes,Да\n"}) {
    Restart();
    EXPECT_THAT([&] { StartOnDeviceIn(Russian, table); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StartsWith("Lexpack.csv has no column for English")))
        << table;
  }
}

}  // namespace
}  // namespace Corvane
