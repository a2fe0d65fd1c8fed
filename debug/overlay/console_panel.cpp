/*
 * Shows the commands, the log and an input line, built anew at each `Show`. Lines arrive through
 * the log's event, and so does a command's reply, which is logged and not added directly. Only the
 * echo of the typed line goes straight to the list, which keeps it out of the log.
 */
#include "debug/overlay/console_panel.h"

#include <imgui/imgui.h>

#include "debug/console/console.h"

namespace Corvane::Tarnwick {
namespace {

ImVec4 ColorOf(Log::Level level) {
  if (level == Log::Level::Error) return {1, 0.45f, 0.4f, 1};
  if (level == Log::Level::Warning) return {1, 0.85f, 0.35f, 1};
  return {1, 1, 1, 1};
}

}  // namespace

ConsolePanel::ConsolePanel(const Console& console) : console(console) {
  listening =
      Log::LineEvent().Subscribe([this](Log::Level level, std::string_view text) { Add(level, text); });
}

void ConsolePanel::Show() {
  ShowCommands();
  ShowLines();
  ShowInput();
}

void ConsolePanel::ShowCommands() const {
  if (!ImGui::CollapsingHeader("Commands")) return;
  for (const Console::Command& command : console.Commands()) {
    ImGui::TextWrapped("%-29s %s", command.Usage().c_str(), command.description.c_str());
  }
}

void ConsolePanel::ShowLines() const {
  // The negative height leaves room for one row, the input line, below the log.
  ImGui::BeginChild("Log", {0, -ImGui::GetFrameHeightWithSpacing()});
  ImGui::PushTextWrapPos();
  // The fixed format keeps percent signs in a line from being read as placeholders.
  for (const Line& line : lines) ImGui::TextColored(ColorOf(line.level), "%s", line.text.c_str());
  ImGui::PopTextWrapPos();
  // Follows new lines only while the view is at the end, so a reader who has scrolled up is not
  // pulled down.
  if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
  ImGui::EndChild();
}

void ConsolePanel::ShowInput() {
  if (std::exchange(wantsFocus, false)) ImGui::SetKeyboardFocusHere();
  ImGui::SetNextItemWidth(-1);
  if (!ImGui::InputText("##Command", input.data(), input.size(), ImGuiInputTextFlags_EnterReturnsTrue))
    return;

  FocusInput();
  const std::string line = std::exchange(input, {}).data();
  if (line.empty()) return;
  Add(Log::Level::Info, "> " + line);
  Log::Guard([&] {
    if (const std::string reply = console.Execute(line); !reply.empty()) Log::Info("{}", reply);
  });
}

void ConsolePanel::Add(Log::Level level, std::string_view text) {
  // The oldest line goes before the new one is added, so the list never holds more than
  // `kMostLines`.
  if (lines.size() == kMostLines) lines.pop_front();
  lines.push_back({level, std::string(text)});
}

}  // namespace Corvane::Tarnwick
