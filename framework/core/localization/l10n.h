#pragma once

#include <map>
#include <set>

#include "engine/platform/language.h"
#include "engine/ui/sprite.h"
#include "framework/core/localization/csv_reader.h"
#include "framework/core/utils/preference_stored_value.h"

namespace Corvane {

class LocalizationSettings;

/// Fired by the language panel, after the switch.
struct LocalizationSwitched {
  SystemLanguage systemLanguage = SystemLanguage::English;
};

/// The texts of assets/Lexpack.csv in the player's language: a column for each language, a row for each key.
/// A row whose key begins with "=" is a heading, and a row that ends early gives its first language.
/// Whatever else is amiss in the table is logged as an error with its line, and the rest is used. Without a
/// column for the default language there is nothing to fall back on.
class L10n {
 public:
  static constexpr SystemLanguage kDefaultLanguage = SystemLanguage::English;

  L10n();
  void Init(const LocalizationSettings& injectedSettings) { settings = &injectedSettings; }

  /// Reads the table; throws when there is none, or it has no column for the default language.
  void Initialize();
  /// Picks the stored language's texts from the table.
  void PrepareLocalization();
  /// Does both, unless that has been done: for what is on show before the modules are initialised.
  void EnsureReady();
  bool IsReady() const { return isReady; }

  /// The key itself when there is no text for it. Once the table is read, such a key is logged as an error
  /// the first time it is asked for in the life of this instance, unless it has no letter in it: a price, a
  /// time or a bare pattern reads the same in every language.
  std::string Localize(std::string_view key) const;
  /// The same, through `ProcessArgsAndPlurals`.
  std::string Localize(std::string_view key, const std::vector<std::string>& args) const;
  /// Each key with a letter in it that has been asked for since the table was read, with a text or without.
  const std::set<std::string, std::less<>>& AskedKeys() const { return askedKeys; }

  SystemLanguage Current() const { return current; }
  /// Throws for one that is not supported.
  void SwitchLanguageTo(SystemLanguage language);
  bool IsLanguageSupported(SystemLanguage language) const;
  std::vector<SystemLanguage> GetSupportedLanguages() const;
  Sprite GetLanguageIcon(SystemLanguage language) const;
  std::string GetLanguageName(SystemLanguage language) const;

 private:
  std::optional<size_t> ColumnOf(SystemLanguage language) const;
  void Check(const CsvReader::MistakeHandler& report) const;

  const LocalizationSettings* settings = nullptr;
  PreferenceStoredValue<SystemLanguage> storedLanguage;
  SystemLanguage current = kDefaultLanguage;
  bool isReady = false;
  /// The first is the header.
  std::vector<CsvReader::Record> rows;
  std::map<std::string, std::string, std::less<>> texts;
  mutable std::set<std::string, std::less<>> askedKeys;
};

}  // namespace Corvane
