/*
 * Enters the foundation's types in the type registry, grouped as installers and tools, animation,
 * cameras, and levels. Some entries also receive buttons, each pairing a label with an action on
 * an instance of the type.
 */
#include "game/types.h"

#include "engine/assets/type_registry.h"
#include "engine/camera/rig_noise.h"
#include "engine/particles/particle_effect.h"
#include "framework/core/input/input_provider.h"
#include "game/foundation/animation/animator_callbacks.h"
#include "game/foundation/animation/random_state_speed.h"
#include "game/foundation/cameras/game_cameras_service.h"
#include "game/foundation/cameras/operator.h"
#include "game/foundation/installers/game_scene_installer.h"
#include "game/foundation/installers/world_installers.h"
#include "game/foundation/levels/level_configs.h"
#include "game/foundation/levels/level_debug.h"
#include "game/foundation/levels/level_instance_parent.h"
#include "game/foundation/tools/flourish.h"
#include "game/foundation/tools/routine_service.h"
#include "game/foundation/tools/sample_path.h"

namespace Corvane::Tarnwick {

// The template argument alone says which type is added, so a new entry needs its header included
// above as well as a line here. `Button` can be chained, which is how one type gets several.
void RegisterFoundationTypes(TypeRegistry& types) {
  types.Add<GameSceneInstaller>();
  types.Add<ContainersInstaller>();
  types.Add<ZoneInstaller>();
  types.Add<Flourish>();
  types.Add<RoutineService>();
  types.Add<SamplePath>();

  types.Add<AnimatorCallbacksReceiver>();
  types.Add<AnimatorCallbacksSender>();
  types.Add<RandomStateSpeed>();

  using enum Cameras::CameraShakeType;
  // A button's action is given nothing but the object. `MoveToDebugTarget` can therefore be passed
  // as it is, while `Shake` needs a lambda to supply its argument. The `using enum` above lets the
  // lambdas write `Small`, `Big` and `Long` without a qualifier.
  types.Add<LevelCamera>()
      .Button("DEBUG_MoveTo", &LevelCamera::MoveToDebugTarget)
      .Button("Debug_ShakeSmall", [](LevelCamera& camera) { camera.Shake(Small); })
      .Button("Debug_ShakeBig", [](LevelCamera& camera) { camera.Shake(Big); })
      .Button("Debug_ShakeLong", [](LevelCamera& camera) { camera.Shake(Long); });
  types.Add<Operator>();
  types.Add<CameraNoise>();
  types.Add<GameCameras::CameraShake>();
  types.Add<GameCamerasService>();
  types.Add<VirtualCamera>();

  types.Add<LevelArea>();
  types.Add<LevelConfig>();
  types.Add<LevelDebug>().Button("Complete", &LevelDebug::Complete).Button("Fail", &LevelDebug::Fail);
  types.Add<LevelDelays>();
  types.Add<LevelInstanceParent>();
  types.Add<LevelsOrder>();
}

}  // namespace Corvane::Tarnwick
