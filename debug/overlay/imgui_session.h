#pragma once

#include <deque>

#include "engine/host/host_hooks.h"
#include "engine/ui/canvas_draw_list.h"

namespace Corvane::Tarnwick {

/// Dear ImGui on the engine's own input and canvas triangles, so that it needs neither SDL nor GL. One exists
/// at a time.
class ImGuiSession {
 public:
  ImGuiSession();
  ImGuiSession(const ImGuiSession&) = delete;
  ~ImGuiSession();

  void Feed(WindowInput input) { inputs.push_back(std::move(input)); }

  void BeginFrame(Vec2 screenSize, float seconds);
  const CanvasDrawList& EndFrame();

 private:
  void DeliverInputs();

  std::deque<WindowInput> inputs;
  CanvasDrawList canvas;
};

}  // namespace Corvane::Tarnwick
