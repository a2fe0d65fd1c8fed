/*
 * Converts between world and screen for an orthographic view, and keeps the running cameras in a
 * roster from which `Main` takes the last. Both conversions go through the camera's own axes and
 * `HalfSize`, so they undo each other in x and y.
 */
#include "engine/camera/camera.h"

#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/roster.h"

namespace Corvane {
namespace {

/// A minimised window may report no size at all.
Vec2 ScreenSize() { return glm::max(Engine::Current().screenSize, Vec2(1)); }

}  // namespace

Camera* Camera::Main() {
  const auto running = Roster<Camera>::All();
  return running.empty() ? nullptr : running.back();
}

Vec2 Camera::HalfSize() const { return ScreenSize() * (orthographicSize / ScreenSize().y); }

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 seen = glm::inverse(Owner().Rotation()) * (world - Owner().Position());
  // With a half width of 28 on a screen 1920 wide, 14 to the right gives (0.5 + 1) * 0.5 * 1920 =
  // 1440.
  return {(Vec2(seen) / HalfSize() + 1.0f) * 0.5f * ScreenSize(), seen.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 seen((screen / ScreenSize() * 2.0f - 1.0f) * HalfSize(), 0);
  return {Owner().Position() + Owner().Rotation() * seen, Owner().Forward()};
}

void Camera::Validate() const { CheckField(orthographicSize > 0, "orthographicSize", "must be above 0"); }

void Camera::OnEnable() { Roster<Camera>::Add(*this); }

void Camera::OnDisable() { Roster<Camera>::Remove(*this); }

}  // namespace Corvane
