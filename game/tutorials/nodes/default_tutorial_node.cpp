/*
 * Carries a node from launch to finish around the routine its subclass supplies, and lends that
 * routine the camera, the pointer and the card. Once the routine returns, the screen is cleared,
 * the finish delay passes, and only then does the node finish. Init must come before launch, as
 * the helpers go through the pointers it stores.
 */
#include "game/tutorials/nodes/default_tutorial_node.h"

#include "game/foundation/cameras/operator.h"
#include "game/tutorials/tutorial.h"
#include "game/tutorials/widgets/tutorial_pointer.h"
#include "game/tutorials/widgets/tutorial_popup.h"
#include "game/ui/game_ui.h"

namespace Corvane::Tarnwick {
namespace {

constexpr int kFocusTaps = 2;

}  // namespace

void ADefaultTutorialNode::Init(Operator& director, GameUI& mainScreen) {
  cameraOperator = &director;
  gameUI = &mainScreen;
}

const std::string& ADefaultTutorialNode::ID() const { return id.empty() ? Owner().name : id; }

// Null when `nextNode` is unset and no tutorial stands above this node.
ITutorialNode* ADefaultTutorialNode::TryGetNextNode() const {
  if (nextNode) return nextNode.Get();
  const Tutorial* tutorial = Owner().FindInParents<Tutorial>();
  return tutorial ? tutorial->NodeAfter(*this) : nullptr;
}

Coroutine ADefaultTutorialNode::RoutineInternal() {
  co_await Routine();
  Pointer().Clear();
  Popup().HideAll();
  co_await WaitSeconds(finishDelay);
  Finish();
}

TutorialPointer& ADefaultTutorialNode::Pointer() const { return gameUI->GetTutorialPointer(); }

TutorialPopup& ADefaultTutorialNode::Popup() const { return gameUI->GetTutorialPopup(); }

Coroutine ADefaultTutorialNode::MoveCameraTo(Vec3 position) const {
  return cameraOperator->MoveCameraTo(position).LockControl().WaitUntilFinish();
}

Coroutine ADefaultTutorialNode::MoveCameraTo(Vec3 position, float seconds) const {
  return cameraOperator->MoveCameraTo(position, seconds).LockControl().WaitUntilFinish();
}

void ADefaultTutorialNode::ShowPopupLeadingTo(Vec3 position, Vec2 offset) {
  // The tap comes long after this call has returned, so the position and offset are captured by
  // value; references to them would dangle.
  Popup().Show(icon, text, [=, this] { Focus(position, offset); });
}

void ADefaultTutorialNode::Focus(Vec3 position, Vec2 offset, bool point) {
  // Moves queue up, so impatient taps would hold the camera for seconds on end.
  if (!nudge.IsRunning()) nudge = StartRoutine(cameraOperator->MoveCameraTo(position).WaitUntilFinish());
  // Checked apart from the camera move, so a tap during a move can still bring up the pointer.
  if (point && !Pointer().IsShowing()) Pointer().ShowShortWorld(position, offset, kFocusTaps);
}

Coroutine TimerNode::Routine() {
  Popup().Show(icon, text);
  co_await WaitSeconds(duration);
  Popup().Hide();
}

}  // namespace Corvane::Tarnwick
