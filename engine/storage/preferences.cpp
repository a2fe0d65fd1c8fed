#include "engine/storage/preferences.h"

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
  if (!std::exchange(hasChanged, false) && !lastWriteFailed) return;
  lastWriteFailed = !Log::Guard([&] {
    const std::string text = Json(values).dump(2, ' ', false, Json::error_handler_t::replace);
    ReplaceFile(Platform::Current().Files(), file, text + '\n');
  });
}

void Preferences::Load() {
  IFileOperations& files = Platform::Current().Files();
  std::vector<std::pair<std::string, std::string_view>> dropped;
  try {
    const std::optional<std::string> text = files.Read(file, kMaxFileBytes);
    if (!text) return;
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
