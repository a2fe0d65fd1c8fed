/*
 * Fills the given type registry with the components of the tutorials: the runner and its service,
 * the kinds of node, the pointers and popups, and the comics. Most are added bare. A few also
 * expose a method, either as a button for starting something by hand or under a name that data can
 * refer to. Nothing is kept here between the calls.
 */
#include "game/types.h"

#include "engine/assets/type_registry.h"
#include "engine/particles/particle_effect.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/localization/localized_text.h"
#include "game/analytics/analytics_events.h"
#include "game/base/base.h"
#include "game/base/crafting/crafts_service.h"
#include "game/base/storages/storage.h"
#include "game/foundation/cameras/operator.h"
#include "game/pawns/pawns_service.h"
#include "game/saves/comics_save.h"
#include "game/saves/tutorials_save.h"
#include "game/tutorials/comics/comics_service.h"
#include "game/tutorials/comics/comics_window.h"
#include "game/tutorials/comics/radio_tower_comics_animation.h"
#include "game/tutorials/comics/transitions.h"
#include "game/tutorials/nodes/booster_nodes.h"
#include "game/tutorials/nodes/city_nodes.h"
#include "game/tutorials/nodes/container_nodes.h"
#include "game/tutorials/nodes/craft_nodes.h"
#include "game/tutorials/tutorial.h"
#include "game/tutorials/tutorial_node_analytics.h"
#include "game/tutorials/tutorial_service.h"
#include "game/tutorials/widgets/tutorial_element.h"
#include "game/tutorials/widgets/tutorial_pointer.h"
#include "game/tutorials/widgets/tutorial_popup.h"
#include "game/ui/game_ui.h"
#include "game/ui/widgets/slider.h"
#include "game/world/dinos/dino_flock.h"
#include "game/world/objects/key_resource_container.h"
#include "game/world/objects/locked_shelf.h"
#include "game/world/objects/obstacle.h"
#include "game/world/objects/pile.h"

namespace Corvane::Tarnwick {

void RegisterTutorialTypes(TypeRegistry& types) {
  types.Add<Tutorial>();
  // The button does nothing unless the service's debugTutorial is set.
  types.Add<TutorialService>().Button("DEBUG_Launch", &TutorialService::LaunchDebugTutorial);
  types.Add<FirstLaunchTutorialTrigger>();
  // A node's finishedUEvent refers to this method by name, so the string has to stay in step with
  // the data that uses it.
  types.Add<TutorialNodeAnalytics>().Method("OnNodeFinished", &TutorialNodeAnalytics::OnNodeFinished);

  // Concrete nodes only: ATutorialNode leaves OnLaunch pure virtual, so it cannot be created
  // itself.
  types.Add<CraftNode>();
  types.Add<CraftDinoNode>();
  types.Add<CraftSleepingTentNode>();
  types.Add<OpenPileNode>();
  types.Add<OpenPilesNode>();
  types.Add<OpenLockedShelfNode>();
  types.Add<OpenLockedShelfsNode>();
  types.Add<InteractFirstDeadWoodNode>();
  types.Add<DeliverEggNode>();
  types.Add<FindKeyNode>();
  types.Add<InteractObstacleNode>();
  types.Add<HuntNode>();
  types.Add<ReinforcementNode>();
  types.Add<SpeedUpNode>();
  types.Add<TimerNode>();

  types.Add<TutorialPointer>();
  // The two concrete pointers. Their base APointerElement is abstract, as each has its own way to
  // find the spot it points at.
  types.Add<PointerWorldElement>();
  types.Add<PointerUIElement>();
  types.Add<TutorialPopup>();
  types.Add<TutorialPopupElement>();
  types.Add<TutorialElement>();
  types.Add<TutorialFinger>();
  types.Add<TutorialTextBox>();

  types.Add<ComicsService>();
  types.Add<ComicStarter>();
  types.Add<ComicsWindow>();
  types.Add<ComicPageElement>();
  types.Add<FadeTransition>();
  types.Add<TransitionSwitcher>();
  // Bound to the type's own Play, where the set pieces bind their buttons to the one in ASetPiece.
  types.Add<RadioTowerComicsAnimation>().Button("Play", &RadioTowerComicsAnimation::Play);
}

}  // namespace Corvane::Tarnwick
