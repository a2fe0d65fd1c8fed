/*
 * Runs an ImGui frame from queued engine input and turns what ImGui draws into one canvas draw
 * list. BeginFrame sets the screen size, delivers as much of the queue as one frame can take and
 * starts the frame; widgets may be built from then until EndFrame, which renders and converts.
 * Positions are flipped on the way in and on the way out. The returned list is the session's own
 * and is refilled by the next EndFrame.
 */
#include "debug/overlay/imgui_session.h"

#include <imgui/imgui.h>

namespace Corvane::Tarnwick {
namespace {

// Keys outside this table are dropped by Deliver. The constructor maps each ImGuiKey here to
// itself, which is why KeysDown can be indexed by it directly.
constexpr std::pair<std::string_view, ImGuiKey> kKeys[] = {{"Tab", ImGuiKey_Tab},
                                                           {"Left", ImGuiKey_LeftArrow},
                                                           {"Right", ImGuiKey_RightArrow},
                                                           {"Up", ImGuiKey_UpArrow},
                                                           {"Down", ImGuiKey_DownArrow},
                                                           {"Home", ImGuiKey_Home},
                                                           {"End", ImGuiKey_End},
                                                           {"Delete", ImGuiKey_Delete},
                                                           {"Backspace", ImGuiKey_Backspace},
                                                           {"Return", ImGuiKey_Enter},
                                                           {"Keypad Enter", ImGuiKey_KeyPadEnter},
                                                           {"Escape", ImGuiKey_Escape}};

/// ImGui counts from the top and the engine from the bottom; this turns either into the other.
Vec2 Flipped(float x, float y) { return {x, ImGui::GetIO().DisplaySize.y - y}; }

void MovePointer(ImGuiIO& io, Vec2 position) {
  const Vec2 flipped = Flipped(position.x, position.y);
  io.MousePos = {flipped.x, flipped.y};
}

// ImGui reads buttons and keys as states, once a frame. Each of these returns whether more input may follow
// in the same frame.

bool Deliver(ImGuiIO& io, const Touch& touch) {
  MovePointer(io, touch.position);
  // Moves can pile up in one frame, since just the last position counts. A press or release ends
  // the delivery, so a tap whose Down and Up arrive together still shows as down in one frame and
  // up in the next. A Cancel counts as a release.
  if (touch.phase == TouchPhase::Move) return true;
  io.MouseDown[0] = touch.phase == TouchPhase::Down;
  return false;
}

bool Deliver(ImGuiIO& io, const WheelTurn& turn) {
  MovePointer(io, turn.position);
  // Several turns in one frame add up; ImGui clears the sum when the frame ends.
  io.MouseWheel += turn.notches;
  return true;
}

bool Deliver(ImGuiIO& io, const KeyPress& press) {
  const auto key = std::ranges::find(kKeys, press.key, [](const auto& entry) { return entry.first; });
  if (key == std::end(kKeys)) return true;
  io.KeysDown[key->second] = true;
  return false;
}

bool Deliver(ImGuiIO& io, const TypedText& typed) {
  io.AddInputCharactersUTF8(typed.text.c_str());
  return true;
}

AtlasPage FontPage(ImFontAtlas& fonts) {
  AtlasPage page;
  unsigned char* alphas = nullptr;
  // This call also builds the atlas, which must be done before the first NewFrame. The atlas keeps
  // ownership of the alphas.
  fonts.GetTexDataAsAlpha8(&alphas, &page.bitmap.size.x, &page.bitmap.size.y);
  for (const uint8_t alpha : std::span(alphas, page.bitmap.size.x * page.bitmap.size.y)) {
    // Repeating the alpha in all four channels gives white with premultiplied alpha: 128 becomes
    // 128, 128, 128, 128.
    page.bitmap.pixels.insert(page.bitmap.pixels.end(), 4, alpha);
  }
  return page;
}

CanvasVertex ToCanvas(const ImDrawVert& vertex) {
  const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
  // Colours become premultiplied and run from 0 to 255: pure red with an alpha byte of 128 becomes
  // 128, 0, 0, 128.
  return {Flipped(vertex.pos.x, vertex.pos.y),
          {vertex.uv.x, vertex.uv.y},
          glm::round(Vec4(color.x, color.y, color.z, 1) * color.w * 255.f)};
}

void Append(CanvasDrawList& canvas, const ImDrawList& list) {
  // Taken before anything is added, these are the offsets of this list within the merged canvas.
  const uint32_t firstVertex = canvas.vertices.size(), firstIndex = canvas.indices.size();
  for (const ImDrawVert& vertex : list.VtxBuffer) canvas.vertices.push_back(ToCanvas(vertex));
  canvas.indices.resize(firstIndex + list.IdxBuffer.Size);
  for (const ImDrawCmd& command : list.CmdBuffer) {
    for (uint32_t i = command.IdxOffset; i < command.IdxOffset + command.ElemCount; ++i) {
      // ImGui's indices count from the command's own VtxOffset. If 100 vertices were there before
      // this list, index 3 with an offset of 0 becomes 103.
      canvas.indices[firstIndex + i] = firstVertex + command.VtxOffset + list.IdxBuffer.Data[i];
    }
    const ImVec4 clip = command.ClipRect;
    // ClipRect holds left, top, right, bottom. Flipping swaps the roles of top and bottom, so the
    // lower corner is built from w: on a screen 600 high, top 10 and bottom 50 become y from 550
    // to 590.
    canvas.batches.push_back({.clip = {Flipped(clip.x, clip.w), Flipped(clip.z, clip.y)},
                              .firstIndex = firstIndex + command.IdxOffset,
                              .indexCount = command.ElemCount});
  }
}

}  // namespace

ImGuiSession::ImGuiSession() {
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // Without a file name ImGui neither loads nor saves window settings.
  io.IniFilename = nullptr;
  // Allows ImGui to go past the reach of 16-bit indices by giving commands a VtxOffset, which
  // Append adds back.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  for (const auto& [name, key] : kKeys) io.KeyMap[key] = key;
  // The font page is made once; EndFrame clears the vertices, indices and batches but leaves the
  // pages alone.
  canvas.pages.push_back(FontPage(*io.Fonts));
}

ImGuiSession::~ImGuiSession() { ImGui::DestroyContext(); }

void ImGuiSession::BeginFrame(Vec2 screenSize, float seconds) {
  ImGuiIO& io = ImGui::GetIO();
  // The size must be set before the inputs are delivered, because Flipped reads it.
  io.DisplaySize = {screenSize.x, screenSize.y};
  // ImGui needs a time step above zero, so a frame of 0 seconds counts as 0.001.
  io.DeltaTime = std::max(seconds, 0.001f);
  DeliverInputs();
  ImGui::NewFrame();
}

void ImGuiSession::DeliverInputs() {
  ImGuiIO& io = ImGui::GetIO();
  // The window tells only of presses, so a key is down for one frame and up for the next.
  if (const auto held = std::ranges::find(io.KeysDown, true); held != std::end(io.KeysDown)) {
    *held = false;
    // Nothing else is delivered in the frame of a release, so the same key pressed twice in a row
    // reads as down, up, down.
    return;
  }
  // The input that stops the loop is still popped, as it has been delivered; the rest wait for a
  // later frame.
  for (bool goesOn = true; goesOn && !inputs.empty(); inputs.pop_front()) {
    goesOn = std::visit([&](const auto& input) { return Deliver(io, input); }, inputs.front());
  }
}

const CanvasDrawList& ImGuiSession::EndFrame() {
  ImGui::Render();
  canvas.vertices.clear();
  canvas.indices.clear();
  canvas.batches.clear();
  const ImDrawData& drawn = *ImGui::GetDrawData();
  for (const ImDrawList* list : std::span(drawn.CmdLists, drawn.CmdListsCount)) Append(canvas, *list);
  return canvas;
}

}  // namespace Corvane::Tarnwick
