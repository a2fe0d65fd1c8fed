/*
 * Makes the camera components and the noise asset known by class name, so that data can name them.
 */
#include "engine/types.h"

#include "engine/assets/type_registry.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/rig_noise.h"

namespace Corvane {

void RegisterCameraTypes(TypeRegistry& types) {
  types.Add<Camera>();
  types.Add<CameraBrain>();
  types.Add<NoiseProfile>();
  types.Add<RigCamera>();
  types.Add<RigNoise>();
}

}  // namespace Corvane
