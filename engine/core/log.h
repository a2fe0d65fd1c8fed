#pragma once

#include <exception>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/event.h"

/// The log of the process. Main thread only.
namespace Corvane::Log {

enum class Level { Info, Warning, Error, Silent };

void Write(Level level, std::string_view line);

/// Raised for every line, whatever is echoed.
const Event<Level, std::string_view>& LineEvent();

/// Lines of at least this level go to standard error; at first, all of them.
void EchoFrom(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

void Exception(const std::exception& exception);

/// Runs `step`, logging an exception instead of letting it out. Returns whether it ran to its end.
template <class Step>
bool Guard(Step&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& exception) {
    Exception(exception);
    return false;
  }
}

}  // namespace Corvane::Log
