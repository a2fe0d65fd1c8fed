#include "engine/storage/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace Corvane {
namespace {

constexpr size_t kMaxFileBytes = 1 << 20;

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
  try {
    // Not `Json`, which copies recursively while it parses: deeply nested text would overflow the stack.
    if (const auto text = files.Read(file, kMaxFileBytes)) nlohmann::json::parse(*text).get_to(values);
  } catch (const std::exception& damage) {
    Log::Error("{} is damaged and is set aside: {}", file.string(), damage.what());
    Log::Guard([&] { SetAside(files, file); });
  }
}

}  // namespace Corvane
