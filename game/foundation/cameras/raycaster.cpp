/*
 * Casts a ray through each tap that is not over the interface and passes the collider it hits to
 * the subclass.
 */
#include "game/foundation/cameras/raycaster.h"

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/raycast.h"
#include "framework/core/input/input_provider.h"

namespace Corvane::Tarnwick {

void TapRaycaster::OnEnable() { whileEnabled += input->OnTap.Subscribe(this, &TapRaycaster::OnTap); }

void TapRaycaster::OnTap(Vec2 position) {
  // The switch is read at each tap, so turning raycasting off leaves the subscription in place.
  if (!isRaycasting || Input::Current().IsOverUI(position)) return;
  const Ray ray = Owner().Get<Camera>().ScreenPointToRay(position);
  if (const auto hit = Raycast(ray, layerMask)) OnHit(*hit->collider);
}

}  // namespace Corvane::Tarnwick
