/*
 * Turns stored texts back into bools and ints, and words the error for unknown enumeration names.
 * The readers assign `value` only after the text has passed, so after a throw
 * `PreferenceStoredValue` still holds its default.
 */
#include "framework/core/utils/stored_text.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "framework/core/tools/parse_integer.h"

namespace Corvane::StoredText {

void Read(std::string_view text, bool& value) {
  const auto spells = [text](std::string_view word) {
    // Case is ignored, so "TRUE" passes, but " true" does not. `unsigned char` keeps negative
    // characters out of `std::tolower`, where they are undefined.
    return std::ranges::equal(text, word, {}, [](unsigned char letter) { return std::tolower(letter); });
  };
  if (!spells("true") && !spells("false")) {
    throw std::invalid_argument("is neither True nor False");
  }
  value = spells("true");
}

void FailUnknownName(std::string_view names) {
  throw std::invalid_argument(
      fmt::format("is an unknown name: it must be one of {}, or a 32-bit integer", names));
}

void Read(std::string_view text, int& value) {
  const std::optional<int> number = ParseInteger(text);
  if (!number) throw std::invalid_argument("is not a 32-bit integer");
  value = *number;
}

}  // namespace Corvane::StoredText
