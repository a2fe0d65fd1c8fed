#include "framework/core/utils/utils_installer.h"

#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"
#include "framework/core/utils/application_events_tracker.h"
#include "framework/core/utils/routine_provider.h"

namespace Corvane {
namespace {

/// In the start scene, whichever scene is active by the time somebody first asks for it.
template <class T>
T& CreateOnNewObject() {
  Object& startScene = *Engine::Current().Get<Scenes>().Loaded().front();
  return startScene.CreateChild(ShortTypeName(typeid(T))).Add<T>();
}

}  // namespace

void UtilsInstaller::InstallBindings(Container& container) {
  container.BindFrom<RoutineProvider, IRoutineProvider>(CreateOnNewObject<RoutineProvider>);
  container.BindFrom<ApplicationEventsTracker, IApplicationEventsTracker>(
      CreateOnNewObject<ApplicationEventsTracker>);
}

}  // namespace Corvane
