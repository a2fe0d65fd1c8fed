/*
 * Puts the shared tutorial pointer on the popup, at once or when the popup has settled, and takes
 * it away again.
 */
#include "game/tutorials/widgets/hint_pointing.h"

#include "game/tutorials/widgets/tutorial_pointer.h"
#include "game/tutorials/widgets/tutorial_popup.h"
#include "game/ui/game_ui.h"

namespace Corvane::Tarnwick {
namespace {

constexpr Vec2 kBaseOffset{180, -30};

}  // namespace

HintPointing::HintPointing(GameUI& gameUI, bool waitAnimation)
    : pointer(gameUI.GetTutorialPointer()), popup(gameUI.GetTutorialPopup()) {
  if (!waitAnimation || !popup.IsShowing() || popup.IsAtRest()) {
    Show();
    return;
  }
  waiting = popup.ShowAnimationFinishedEvent.Subscribe([this] {
    // An animation can also end with the card closed; the subscription then stays for a later one.
    if (popup.IsAtRest()) Show();
  });
}

void HintPointing::Show() {
  waiting.Disconnect();
  pointer.ShowUI(popup.GetRectTransform(), kBaseOffset);
  isShowing = true;
}

void HintPointing::Hide() {
  waiting.Disconnect();
  // Clears the shared pointer only if this object put it up, so a second call does nothing.
  if (std::exchange(isShowing, false)) pointer.Clear();
}

}  // namespace Corvane::Tarnwick
