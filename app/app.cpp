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
  engine.Get<SceneLoader>().Load(scene);
}

}  // namespace Corvane
