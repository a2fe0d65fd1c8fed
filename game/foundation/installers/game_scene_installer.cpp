/*
 * Fills the container with the services of the game scene, grouped by the part of the game they
 * serve. One method does it all, without branches or state of its own. Components that sit on
 * scene objects, such as LevelCamera and Operator, are bound with BindFromScene, and other classes
 * go straight to container.Bind. A few bindings name an interface beside the class.
 */
#include "game/foundation/installers/game_scene_installer.h"

#include "engine/inject/signal_bus.h"
#include "framework/ads/advertiser.h"
#include "game/base/airdrops/airdrop_container.h"
#include "game/base/airdrops/airdrop_schedule.h"
#include "game/base/airdrops/airdrop_service.h"
#include "game/base/airdrops/airplane.h"
#include "game/base/base.h"
#include "game/base/crafting/crafts_service.h"
#include "game/base/crafting/dino_incubator.h"
#include "game/base/dinos/dino_slot.h"
#include "game/economy/ads/interstitials_service.h"
#include "game/economy/ads/premium_ads_disabler.h"
#include "game/economy/items/reward_commands.h"
#include "game/foundation/cameras/level_camera.h"
#include "game/foundation/cameras/operator.h"
#include "game/foundation/settings/airdrop_settings.h"
#include "game/foundation/settings/chicken_farm_settings.h"
#include "game/foundation/settings/pawns_settings.h"
#include "game/foundation/tools/routine_service.h"
#include "game/pawns/body/pawn_skin.h"
#include "game/pawns/boosters/reinforcement.h"
#include "game/pawns/boosters/speed_up.h"
#include "game/pawns/commands/commands_service.h"
#include "game/pawns/pawn_factory.h"
#include "game/pawns/pawns_service.h"
#include "game/pawns/stats/pawn_stats_service.h"
#include "game/pawns/tasks/tasks_service.h"
#include "game/saves/environment_save.h"
#include "game/saves/nasty_saver.h"
#include "game/tutorials/comics/comics_service.h"
#include "game/tutorials/tutorial_service.h"
#include "game/ui/billboards/dynamic_ui.h"
#include "game/ui/game_ui.h"
#include "game/ui/popups/airdrop_popup.h"
#include "game/ui/popups/clickable_popup.h"
#include "game/world/interaction/interaction_service.h"
#include "game/world/outlines/outliner_info_service.h"
#include "game/world/world.h"

namespace Corvane::Tarnwick {

// When adding a class, choose the form by where its instance comes from: BindFromScene counts on
// an instance placed in the scene, while container.Bind leaves the making to the container.
void GameSceneInstaller::InstallBindings(Container& container) {
  // Cameras
  BindFromScene<LevelCamera>(container);
  // Operator::Init takes the LevelCamera bound above and an IInputProvider, which is not bound in
  // this method. The operator disables that provider while a plan locks control, so it has to be
  // the same instance that the camera subscribes to, or drags and pinches would still get through.
  BindFromScene<Operator>(container);

  // The world
  BindFromScene<World>(container);
  container.Bind<OutlinerInfoService>();
  container.Bind<InteractionService>();

  // Pawns
  BindFromScene<PawnsService>(container);
  BindFromScene<PawnStatsService>(container);
  BindFromScene<SpeedUp>(container);
  BindFromScene<Reinforcement>(container);
  // From here to the end of the group, nothing is looked up in the scene, unlike the four pawn
  // bindings above.
  container.Bind<PawnFactory>();
  container.Bind<PawnSkinsFactory>();
  container.Bind<CommandsService>();
  container.Bind<TasksService>();

  // The base
  BindFromScene<Base>(container);
  BindFromScene<CraftsService>(container);
  BindFromScene<DinoIncubator>(container);
  container.Bind<TamedDinoFactory>();
  BindFromScene<Airplane>(container);
  BindFromScene<AirdropContainer>(container);
  // Naming IAirdropScheduler here means that another scheduler could take this one's place without
  // a change to code that asks for the interface.
  container.Bind<RandomAirdropScheduler, IAirdropScheduler>();
  container.Bind<AirdropRestrictionsService>();
  container.Bind<AirdropService>();

  // The interface
  BindFromScene<GameUI>(container);
  BindFromScene<DynamicUI>(container);
  BindFromScene<ClickablePopup>(container);
  BindFromScene<AirdropPopup>(container);

  // Tutorials and comics
  BindFromScene<TutorialService, ITutorialService>(container);
  BindFromScene<ComicsService>(container);

  // Rewards and ads
  BindRewardCommands(container);
  // Comes from the scene, whereas the reward commands are added to the container by the function
  // called just before.
  BindFromScene<InterstitialsService>(container);

  // Shared services
  BindFromScene<RoutineService>(container);
  BindFromScene<NastySaver>(container);
}

}  // namespace Corvane::Tarnwick
