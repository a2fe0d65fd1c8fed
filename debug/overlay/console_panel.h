#pragma once

#include <array>
#include <deque>

#include "engine/core/log.h"

namespace Corvane::Tarnwick {

class Console;

/// The newest lines of the log, with the commands and their replies among them, over a line to type in.
class ConsolePanel {
 public:
  struct Line {
    Log::Level level;
    std::string text;
  };

  explicit ConsolePanel(const Console& console);

  void Show();
  void FocusInput() { wantsFocus = true; }

  const std::deque<Line>& Lines() const { return lines; }

 private:
  static constexpr size_t kMostLines = 500;

  void ShowCommands() const;
  void ShowLines() const;
  void ShowInput();
  void Add(Log::Level level, std::string_view text);

  const Console& console;
  std::deque<Line> lines;
  std::array<char, 256> input{};
  bool wantsFocus = false;
  Connection listening;
};

}  // namespace Corvane::Tarnwick
