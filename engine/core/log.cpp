/*
 * Passes each line to standard error when its level reaches a threshold, then to the subscribers
 * of one event whatever its level, so an unechoed line still reaches them.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/type_name.h"

namespace Corvane::Log {
namespace {

Level echoedLevel = Level::Info;

// Built on first use, so other files' static initialisers can already log or subscribe.
Event<Level, std::string_view>& Lines() {
  static Event<Level, std::string_view> lines;
  return lines;
}

}  // namespace

void Write(Level level, std::string_view line) {
  if (level >= echoedLevel) {
    const char* label = level == Level::Info ? "info" : level == Level::Warning ? "warning" : "error";
    // Unlike fmt::print, this does not throw when standard error is closed or full.
    std::fputs(fmt::format("[{}] {}\n", label, line).c_str(), stderr);
  }
  Lines().Raise(level, line);
}

const Event<Level, std::string_view>& LineEvent() { return Lines(); }

void EchoFrom(Level level) { echoedLevel = level; }

void Exception(const std::exception& exception) {
  Error("{}: {}", ShortTypeName(typeid(exception)), exception.what());
}

}  // namespace Corvane::Log
