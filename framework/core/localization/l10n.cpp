/*
 * Reads the table once, reports what is wrong in it, and serves the texts of one language from a
 * map. `Initialize` fills `rows`, and `PrepareLocalization` builds `texts` from them, so a switch
 * of language reads no file but needs the rows to be there. `EnsureReady` runs the two in that
 * order. `Localize` looks only at `texts`, and notes the keys it is asked for even though it is
 * const.
 */
#include "framework/core/localization/l10n.h"

#include <algorithm>
#include <cctype>
#include <ranges>

#include "engine/assets/resources.h"
#include "engine/platform/platform.h"
#include "framework/core/localization/localization_settings.h"
#include "framework/core/localization/text_format.h"

namespace Corvane {
namespace {

constexpr std::string_view kLexpackFile = "Lexpack.csv";
// Column 0 holds the keys. This one also stands in for a row that is too short for the current
// language.
constexpr size_t kFirstLanguageColumn = 1;

/// A text without one, such as a price or a time, reads the same in every language. Any byte beyond ASCII
/// counts as part of a letter.
bool HasLetters(std::string_view text) {
  // Taken as unsigned, because `std::isalpha` is undefined for the negative values that bytes
  // beyond ASCII have where `char` is signed.
  return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0x80 || std::isalpha(byte); });
}

}  // namespace

L10n::L10n() : storedLanguage("Lang", Platform::Current().Device().Facts().language) {}

void L10n::Initialize() {
  const auto report = [](int line, std::string_view problem) {
    Log::Error("{}, line {}: {}", kLexpackFile, line, problem);
  };
  rows = CsvReader().Read(Resources::Current().ReadFile(kLexpackFile), report);
  // An empty table has no columns either and throws here, so `Check` can count on a header.
  if (!ColumnOf(kDefaultLanguage)) {
    throw std::runtime_error(fmt::format("{} has no column for {}, which every text falls back on",
                                         kLexpackFile, EnumName(kDefaultLanguage)));
  }
  Check(report);
}

void L10n::Check(const CsvReader::MistakeHandler& report) const {
  const CsvReader::Record& header = rows.front();
  // Only languages with a column are checked row by row; a missing column is reported once, not
  // again for each key.
  std::vector<std::pair<SystemLanguage, size_t>> columns;
  for (const SystemLanguage language : GetSupportedLanguages()) {
    if (const std::optional<size_t> column = ColumnOf(language)) {
      columns.emplace_back(language, *column);
    } else {
      report(header.line, fmt::format("there is no column for {}", EnumName(language)));
    }
  }

  // The keys are views into `rows`, which must not change while this map is in use.
  std::map<std::string_view, int> firstLines;
  for (const auto& [cells, line] : rows | std::views::drop(1)) {
    // There is a first cell in each record, as the reader drops rows left with none.
    const std::string& key = cells.front();
    if (key.starts_with('=')) continue;
    if (key.empty()) {
      report(line, "the row has no key");
      continue;
    }
    const auto reportRow = [&](std::string_view problem) {
      report(line, fmt::format("{}: {}", key, problem));
    };
    // `try_emplace` keeps the first line, so a third row with the same key is also pointed to the
    // first.
    if (const auto [first, isNew] = firstLines.try_emplace(key, line); !isNew) {
      reportRow(fmt::format("the key is on line {} already", first->second));
    }
    // With the header `Key,English`, the row `greet,Hello, you` has three cells for two columns.
    if (cells.size() > header.cells.size()) {
      reportRow("the row has more cells than there are columns: a text with a comma needs quotation marks");
    }
    for (const auto& [language, column] : columns) {
      // The reader drops empty cells at the end of a row, so a missing text shows either as a
      // short row or as an empty cell before a filled one.
      if (column >= cells.size() || cells[column].empty()) {
        reportRow(fmt::format("there is no text for {}", EnumName(language)));
      } else if (const std::string broken = FindBrokenPlural(cells[column]); !broken.empty()) {
        reportRow(fmt::format("the plural form {} for {} cannot be read", broken, EnumName(language)));
      }
    }
  }
}

void L10n::PrepareLocalization() {
  // A language that is no longer supported is replaced in the preference itself. One that merely
  // lacks a column, below, keeps its place there, and only `current` falls back.
  if (!IsLanguageSupported(storedLanguage.Value())) storedLanguage.SetValue(kDefaultLanguage);
  current = storedLanguage.Value();
  if (!ColumnOf(current)) {
    Log::Warning("There is no localization for {} language in Lexpack, using default {} language",
                 EnumName(current), EnumName(kDefaultLanguage));
    current = kDefaultLanguage;
  }

  const size_t column = ColumnOf(current).value_or(kFirstLanguageColumn);
  texts.clear();
  for (const CsvReader::Row& row :
       rows | std::views::drop(1) | std::views::transform(&CsvReader::Record::cells)) {
    // A key without any text gets no entry, so `Localize` gives the key back. The test also makes
    // sure that column 1 exists for the fallback below.
    if (row.size() == 1 || row.front().starts_with('=')) continue;
    // With German in column 2, the row `ok,Yes` has two cells, so column 1 gives "Yes". Of rows
    // with the same key, the last one wins.
    texts[row.front()] = row[column < row.size() ? column : kFirstLanguageColumn];
  }
  Log::Info("{} localization loaded", EnumName(current));
  isReady = true;
}

void L10n::EnsureReady() {
  if (isReady) return;
  // If this throws, `isReady` stays false and the next call tries again.
  Initialize();
  PrepareLocalization();
}

std::string L10n::Localize(std::string_view key) const {
  const auto found = texts.find(key);
  // Until the table is ready every key would seem to lack a text, so none is noted or logged
  // before that.
  if (isReady && !askedKeys.contains(key) && HasLetters(key)) {
    askedKeys.emplace(key);
    if (found == texts.end()) Log::Error("{} has no text for \"{}\"", kLexpackFile, key);
  }
  return found == texts.end() ? std::string(key) : found->second;
}

std::string L10n::Localize(std::string_view key, const std::vector<std::string>& args) const {
  // The pattern is looked up before its arguments go in, so it is the bare key that gets noted.
  return ProcessArgsAndPlurals(Localize(key), args);
}

void L10n::SwitchLanguageTo(SystemLanguage language) {
  // Checked before anything is stored, because `PrepareLocalization` would quietly put the default
  // in place of an unsupported language.
  if (!IsLanguageSupported(language)) {
    throw std::invalid_argument(fmt::format("Language {} is not supported", EnumName(language)));
  }
  storedLanguage.SetValue(language);
  PrepareLocalization();
}

bool L10n::IsLanguageSupported(SystemLanguage language) const {
  return std::ranges::count(GetSupportedLanguages(), language) > 0;
}

std::vector<SystemLanguage> L10n::GetSupportedLanguages() const {
  std::vector<SystemLanguage> languages;
  for (const LocalizationItem& item : settings->items) {
    if (!item.disabled) languages.push_back(item.language);
  }
  return languages;
}

Sprite L10n::GetLanguageIcon(SystemLanguage language) const {
  // Disabled items are searched too, unlike in `GetSupportedLanguages`. A language that is not
  // listed gets an empty sprite.
  const auto item = std::ranges::find(settings->items, language, &LocalizationItem::language);
  return item == settings->items.end() ? Sprite() : item->icon;
}

std::string L10n::GetLanguageName(SystemLanguage language) const {
  // The name is itself a text of the table, given in the current language; without a row for it
  // the key is shown.
  return Localize("langName" + EnumName(language));
}

std::optional<size_t> L10n::ColumnOf(SystemLanguage language) const {
  if (rows.empty()) return {};
  const CsvReader::Row& header = rows.front().cells;
  // The header has to spell a language exactly as `EnumName` does.
  const auto cell = std::ranges::find(header, EnumName(language));
  if (cell == header.end()) return {};
  return cell - header.begin();
}

}  // namespace Corvane
