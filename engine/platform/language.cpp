/*
 * Looks a language code up in a small fixed table. The match is exact, so "EN" and "en-US" both
 * give Unknown, as does an empty code.
 */
#include "engine/platform/language.h"

namespace Corvane {

SystemLanguage LanguageOfCode(std::string_view code) {
  using enum SystemLanguage;
  static constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
      {"en", English},  {"zh", Chinese}, {"fr", French},   {"de", German},     {"it", Italian},
      {"ja", Japanese}, {"ko", Korean},  {"pl", Polish},   {"pt", Portuguese}, {"ru", Russian},
      {"es", Spanish},  {"tr", Turkish}, {"uk", Ukrainian}};
  for (const auto& [known, language] : kCodes) {
    if (known == code) return language;
  }
  return Unknown;
}

}  // namespace Corvane
