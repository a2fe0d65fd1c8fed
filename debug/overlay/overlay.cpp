/*
 * Decides which window input the debug panel keeps from the game, and draws the panel and gizmos
 * when the host raises its draw event. The constructor hooks both paths: each input goes to a Take
 * overload, and each draw goes through Paint, which runs one ImGui frame. The session is created
 * by the first press of the toggle key and is then kept, even while the panel is closed.
 */
#include "debug/overlay/overlay.h"

#include <imgui/imgui.h>

#include "debug/console/console.h"
#include "debug/gizmos/scene_gizmos.h"
#include "debug/overlay/gizmo_view.h"
#include "engine/camera/camera.h"
#include "engine/render/renderer.h"

namespace Corvane::Tarnwick {
namespace {

template <class Content>
void Tab(const char* name, Content show) {
  // ImGui returns true just for the selected tab, so only that tab's content is run, and
  // EndTabItem must be skipped for the others.
  if (!ImGui::BeginTabItem(name)) return;
  show();
  ImGui::EndTabItem();
}

}  // namespace

Overlay::Overlay(Engine& engine) : engine(engine), consolePanel(engine.Get<Console>()) {
  HostHooks& hooks = engine.Get<HostHooks>();
  hooks.intercept = [this](const WindowInput& input) {
    return std::visit([this](const auto& action) { return Take(action); }, input);
  };
  drawing = hooks.DrawEvent.Subscribe([this](Renderer& renderer) {
    if (const CanvasDrawList* canvas = Paint()) renderer.DrawOverlay(*canvas);
  });
}

bool Overlay::Take(const Touch& touch) {
  // A finger that lands on the panel belongs to it until Up or Cancel, even when dragged off it.
  if (touch.phase == TouchPhase::Down && Covers(touch.position)) ownFinger = touch.finger;
  const bool isOwn = ownFinger == touch.finger;
  // ImGui sees the game's touches too, so that one of them ends its typing.
  if (isOpen || isOwn) session->Feed(touch);
  // Ownership ends only after isOwn was read, so the closing touch is kept from the game as well.
  if (isOwn && (touch.phase == TouchPhase::Up || touch.phase == TouchPhase::Cancel)) ownFinger.reset();
  return isOwn;
}

bool Overlay::Take(const WheelTurn& turn) {
  if (!Covers(turn.position)) return false;
  session->Feed(turn);
  return true;
}

bool Overlay::Take(const KeyPress& press) {
  if (press.key != kToggleKey) return Type(press);
  if (!session) session.emplace();
  isOpen = !isOpen;
  consolePanel.FocusInput();
  return true;
}

bool Overlay::Type(WindowInput input) {
  if (!isOpen) return false;
  session->Feed(std::move(input));
  // Keys typed while no text field is active go to both ImGui and the game.
  return ImGui::GetIO().WantTextInput;
}

bool Overlay::Covers(Vec2 position) const {
  // Positions count from the bottom: on a screen 600 high the panel covers y from 300 up.
  return isOpen && position.y >= engine.screenSize.y * (1 - kShareOfHeight);
}

const CanvasDrawList* Overlay::Paint() {
  // Gizmos can only be switched on inside the panel, so once either flag has been set the session
  // exists.
  if (!isOpen && !showsGizmos) return nullptr;
  session->BeginFrame(engine.screenSize, engine.clock.realDelta);
  if (showsGizmos && Camera::Main()) Log::Guard([] { ShowGizmos(DrawSceneGizmos(), *Camera::Main()); });
  if (isOpen) ShowPanel();
  return &session->EndFrame();
}

void Overlay::ShowPanel() {
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({engine.screenSize.x, engine.screenSize.y * kShareOfHeight});
  ImGui::Begin("Debug", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
  ImGui::Checkbox("Gizmos", &showsGizmos);
  if (ImGui::BeginTabBar("Tools")) {
    Tab("Console", [this] { consolePanel.Show(); });
    Tab("Objects", [this] { inspector.ShowObjects(); });
    Tab("Assets", [this] { inspector.ShowAssets(); });
    ImGui::EndTabBar();
  }
  // End has to follow Begin whatever Begin returned.
  ImGui::End();
}

}  // namespace Corvane::Tarnwick
