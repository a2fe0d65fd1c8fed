/*
 * Works out a rig's shot from its targets, starting from the shot of the call before.
 */
#include "engine/camera/rig_camera.h"

#include "engine/scene/roster.h"

namespace Corvane {

Shot RigCamera::Aim() {
  // Backs away along the previous rotation, since the new one below depends on this position.
  if (follow) shot.position = follow->Position() + followOffset - shot.rotation * kForward * followDistance;
  // A target at the camera's own position gives no direction, so the rotation stays.
  if (lookAt && lookAt->Position() != shot.position) {
    shot.rotation = LookRotation(lookAt->Position() - shot.position);
  }
  shot.orthographicSize = orthographicSize;
  return shot;
}

void RigCamera::Validate() const { CheckField(orthographicSize > 0, "orthographicSize", "must be above 0"); }

void RigCamera::Awake() { shot = {Owner().Position(), Owner().Rotation(), orthographicSize}; }

void RigCamera::OnEnable() { Roster<RigCamera>::Add(*this); }

void RigCamera::OnDisable() { Roster<RigCamera>::Remove(*this); }

}  // namespace Corvane
