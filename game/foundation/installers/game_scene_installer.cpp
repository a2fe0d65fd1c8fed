#include "game/foundation/installers/game_scene_installer.h"

#include "engine/inject/signal_bus.h"
#include "game/base/base.h"
#include "game/foundation/cameras/level_camera.h"
#include "game/foundation/cameras/operator.h"
#include "game/foundation/tools/routine_service.h"
#include "game/saves/environment_save.h"
#include "game/saves/nasty_saver.h"
#include "game/ui/billboards/dynamic_ui.h"
#include "game/ui/game_ui.h"
#include "game/ui/popups/airdrop_popup.h"
#include "game/ui/popups/clickable_popup.h"
#include "game/world/interaction/interaction_service.h"
#include "game/world/outlines/outliner_info_service.h"
#include "game/world/world.h"

namespace Corvane::Tarnwick {

void GameSceneInstaller::InstallBindings(Container& container) {
  // Cameras
  BindFromScene<LevelCamera>(container);
  BindFromScene<Operator>(container);

  // The world
  BindFromScene<World>(container);
  container.Bind<OutlinerInfoService>();
  container.Bind<InteractionService>();

  // Pawns

  // The base

  // The interface
  BindFromScene<GameUI>(container);
  BindFromScene<DynamicUI>(container);
  BindFromScene<ClickablePopup>(container);
  BindFromScene<AirdropPopup>(container);

  // Tutorials and comics

  // Rewards

  // Shared services
  BindFromScene<RoutineService>(container);
  BindFromScene<NastySaver>(container);
}

}  // namespace Corvane::Tarnwick
