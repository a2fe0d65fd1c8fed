#pragma once

#include <string_view>

#include "engine/core/fields.h"

namespace Corvane {

/// Stored by name.
enum class SystemLanguage {
  Unknown,
  English = 10,
  Chinese,
  French,
  German,
  Italian,
  Japanese,
  Korean,
  Polish,
  Portuguese,
  Russian,
  Spanish,
  Turkish,
  Ukrainian,
};
ENUM_NAMES(SystemLanguage, Unknown, English, Chinese, French, German, Italian, Japanese, Korean, Polish,
           Portuguese, Russian, Spanish, Turkish, Ukrainian);

/// The language of a two-letter ISO 639 code, such as "en".
SystemLanguage LanguageOfCode(std::string_view code);

}  // namespace Corvane
