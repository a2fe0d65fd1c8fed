#include "engine/storage/preferences.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace Corvane {
namespace {

constexpr size_t kMaxFileBytes = 1 << 20;

std::string_view KindOf(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "true or false";
    case nlohmann::json::value_t::array: return "a list";
    case nlohmann::json::value_t::object: return "an object";
    case nlohmann::json::value_t::string: return "a text";
    default: return "a number";
  }
}

bool IsDigit(char letter) { return letter >= '0' && letter <= '9'; }

/// Whether `token` is a number as JSON writes one, with nothing before or after it.
bool IsJsonNumber(std::string_view token) {
  size_t at = 0;
  const auto skip = [&](std::string_view letters) {
    if (at < token.size() && letters.find(token[at]) != std::string_view::npos) ++at;
  };
  const auto digits = [&] {
    const size_t start = at;
    while (at < token.size() && IsDigit(token[at])) ++at;
    return at > start;
  };
  skip("-");
  if (at < token.size() && token[at] == '0') {
    ++at;
  } else if (!digits()) {
    return false;
  }
  if (at < token.size() && token[at] == '.') {
    ++at;
    if (!digits()) return false;
  }
  if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
    ++at;
    skip("+-");
    if (!digits()) return false;
  }
  return at == token.size();
}

/// Read as the parser reads it, with `strtod` and the decimal point of the locale.
bool IsTooLargeForADouble(std::string_view number) {
  std::string text(number);
  std::ranges::replace(text, '.', *std::localeconv()->decimal_point);
  return !std::isfinite(std::strtod(text.c_str(), nullptr));
}

/// The parser gives up on the whole text at a number too large for a double ("1e400"), and neither its
/// callback nor its SAX handler hears of that number first. So, in one pass ahead of it, each such number
/// outside the texts becomes a 0 padded with spaces to its length, which leaves every place in the text where
/// it was: the value is then dropped as a number like any other.
void FitNumbersIntoDoubles(std::string& json) {
  bool inText = false;
  for (size_t at = 0; at < json.size();) {
    const char letter = json[at];
    if (inText) {
      if (letter == '"') inText = false;
      at += letter == '\\' ? 2 : 1;
    } else if (letter == '"') {
      inText = true;
      ++at;
    } else if (letter == '-' || IsDigit(letter)) {
      const size_t end = std::min(json.find_first_not_of("0123456789+-.eE", at), json.size());
      const std::string_view token = std::string_view(json).substr(at, end - at);
      if (IsJsonNumber(token) && IsTooLargeForADouble(token)) {
        std::fill(json.begin() + at, json.begin() + end, ' ');
        json[at] = '0';
      }
      at = end;
    } else {
      ++at;
    }
  }
}

}  // namespace

Preferences::Preferences(Engine& engine) : file(engine.Setup().dataFolder / kFileName) {
  Load();
  connections += engine.During(Phase::EndOfFrame, [this] {
    if (hasChanged) Flush();
  });
  connections += engine.FlushEvent.Subscribe(this, &Preferences::Flush);
}

std::optional<std::string> Preferences::Find(std::string_view key) const {
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

void Preferences::Set(std::string_view key, std::string value) {
  if (Find(key) == value) return;
  values.insert_or_assign(std::string(key), std::move(value));
  hasChanged = true;
}

void Preferences::Flush() {
  hasChanged = false;
  try {
    const std::string text = Json(values).dump(2, ' ', false, Json::error_handler_t::replace);
    ReplaceFile(Platform::Current().Files(), file, text + '\n');
  } catch (const std::exception& failure) {
    return ReportFailure(failure);
  }
  if (std::exchange(isFailing, false))
    Log::Info("The preferences are saved again, with every change up to now");
}

void Preferences::ReportFailure(const std::exception& failure) {
  if (!std::exchange(isFailing, true)) {
    Log::Error("The preferences cannot be saved: {}. Changes to them are kept only while the game runs.",
               WhyWritingFails(failure, file.parent_path()));
  }
  // The details, for whoever looks into it, once for each new cause.
  if (std::exchange(lastFailure, failure.what()) != failure.what()) Log::Warning("{}", failure.what());
}

void Preferences::Load() {
  IFileOperations& files = Platform::Current().Files();
  std::vector<std::pair<std::string, std::string_view>> dropped;
  try {
    std::optional<std::string> text = files.Read(file, kMaxFileBytes);
    if (!text) return;
    FitNumbersIntoDoubles(*text);
    // Not `Json`, which copies recursively while it parses: deeply nested text would overflow the stack.
    const nlohmann::json stored = nlohmann::json::parse(*text);
    if (!stored.is_object())
      throw std::runtime_error(fmt::format("it holds {}, not an object", KindOf(stored)));
    for (const auto& [key, value] : stored.items()) {
      if (value.is_string()) {
        values.emplace(key, value.get<std::string>());
      } else {
        dropped.emplace_back(key, KindOf(value));
      }
    }
  } catch (const std::exception& damage) {
    Log::Error("{} is damaged and is set aside: {}", file.string(), damage.what());
    Log::Guard([&] { Log::Warning("It is kept as {}", SetAside(files, file).string()); });
    return;
  }
  // The owner of such a key gives it its default again.
  for (const auto& [key, kind] : dropped) {
    Log::Error("{}: the value of \"{}\" is {}, not a text, and is dropped", file.string(), key, kind);
  }
}

}  // namespace Corvane
