#include "app/app.h"

#include "app/modules.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_loader.h"
#include "engine/assets/type_registry.h"
#include "engine/types.h"
#include "framework/types.h"
#include "game/types.h"

namespace Corvane {

void RegisterAppTypes(TypeRegistry& types) {
  RegisterEngineTypes(types);
  RegisterFrameworkTypes(types);
  Tarnwick::RegisterGameTypes(types);
  types.Add<AppInstaller>();
}

void StartGame(Engine& engine, const std::string& scene) {
  RegisterAppTypes(engine.Get<Resources>().Types());
  // A start scene that cannot build its container logs why and switches itself off.
  if (!engine.Get<SceneLoader>().Load(scene).IsActive()) {
    throw std::runtime_error("The scene " + scene + " could not start");
  }
}

}  // namespace Corvane
