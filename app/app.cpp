#include "app/app.h"

#include "engine/assets/resources.h"
#include "engine/assets/scene_loader.h"
#include "engine/types.h"
#include "framework/types.h"
#include "game/types.h"

namespace Corvane {

void RegisterAppTypes(TypeRegistry& types) {
  RegisterEngineTypes(types);
  RegisterFrameworkTypes(types);
  Tarnwick::RegisterGameTypes(types);
}

void StartGame(Engine& engine, const std::string& scene) {
  RegisterAppTypes(engine.Get<Resources>().Types());
  engine.Get<SceneLoader>().Load(scene);
}

}  // namespace Corvane
