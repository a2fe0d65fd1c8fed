/*
 * Subscribes to changes of the active scene, and deactivates the owner unless the new one is the
 * owner's root.
 */
#include "framework/core/flow/turn_off_on_scene_change.h"

#include "engine/scene/scenes.h"

namespace Corvane {

void TurnOffOnSceneChange::OnEnable() {
  whileEnabled += Engine::Current().Get<Scenes>().ActiveSceneChangedEvent.Subscribe([this](Object& active) {
    if (&active != &Owner().Root()) Owner().SetActive(false);
  });
}

}  // namespace Corvane
