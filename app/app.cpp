/*
 * Registers the types of the engine, the framework and the game, then loads the scene to start in.
 * The types come first, because scene data can only be built from classes that are known by then.
 * A scene that loads but is not active counts as a failure and throws.
 */
#include "app/app.h"

#include "app/modules.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_loader.h"
#include "engine/assets/type_registry.h"
#include "engine/types.h"
#include "framework/core/flow/auto_splash_starter.h"
#include "framework/types.h"
#include "game/types.h"

#ifdef TARNWICK_DEBUG_TOOLS
#include "debug/debug_tools.h"
#endif

namespace Corvane {

void RegisterAppTypes(TypeRegistry& types) {
  RegisterEngineTypes(types);
  RegisterFrameworkTypes(types);
  Tarnwick::RegisterGameTypes(types);
  types.Add<AppInstaller>();
#ifdef TARNWICK_DEBUG_TOOLS
  Tarnwick::RegisterDebugTypes(types);
#endif
}

void StartGame(Engine& engine, std::string scene) {
  RegisterAppTypes(engine.Get<Resources>().Types());
#ifdef TARNWICK_DEBUG_TOOLS
  Tarnwick::StartDebugTools(engine);
  // The exchange hands the old name, "Test", to the request and leaves `scene` as the first scene,
  // so the loader still runs first.
  if (scene == Tarnwick::kTestScene) AutoSplashStarter::RequestSwitchBack(std::exchange(scene, kFirstScene));
#endif
  // A start scene that cannot build its container logs why and switches itself off.
  if (!engine.Get<SceneLoader>().Load(scene).IsActive()) {
    throw std::runtime_error("The scene " + scene + " could not start");
  }
}

}  // namespace Corvane
