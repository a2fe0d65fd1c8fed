/*
 * Takes a command line apart from the front, for callers that ask for one word, number or switch
 * after another. The unread part is kept trimmed at both ends, so it is empty exactly when no word
 * is left.
 */
#include "tests/drive/arguments.h"

#include <charconv>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace Corvane {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest(Trimmed(line)) {}

std::string_view Arguments::Word() {
  if (IsEmpty()) throw std::runtime_error("A word is missing");
  // For the last word nothing is found, and substr then takes all that is left.
  const std::string_view word = rest.substr(0, rest.find_first_of(kBlanks));
  rest = Trimmed(rest.substr(word.size()));
  return word;
}

float Arguments::Number(float least, float most) {
  const std::string_view word = Word();
  float number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // The whole word has to be read, so "5x" is refused. So is "nan", which fails both comparisons.
  if (error == std::errc() && end == word.end() && number >= least && number <= most) return number;
  throw std::runtime_error(fmt::format("\"{}\" is not a number from {} to {}", word, least, most));
}

bool Arguments::Switch() {
  const std::string_view word = Word();
  if (word != "on" && word != "off")
    throw std::runtime_error(fmt::format("\"{}\" is neither on nor off", word));
  return word == "on";
}

std::string Arguments::Rest() {
  if (IsEmpty()) throw std::runtime_error("A name is missing");
  return std::string(std::exchange(rest, {}));
}

}  // namespace Corvane
