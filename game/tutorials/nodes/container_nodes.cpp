/*
 * Tutorial steps about opening piles and shelves, one at a time or as a set. A container counts as
 * inactive until a task is issued for it, and as done once it is open or gone; pointing ends with
 * the first change and the card closes with the second. For a set, `Update` recounts the open ones
 * into a `ContainerObserver`, which the popup's slider and the routine both read.
 */
#include "game/tutorials/nodes/container_nodes.h"

#include <algorithm>

#include "game/base/storages/storage.h"
#include "game/tutorials/nodes/latch.h"
#include "game/tutorials/widgets/slider_provider.h"
#include "game/tutorials/widgets/tutorial_pointer.h"
#include "game/tutorials/widgets/tutorial_popup.h"
#include "game/world/objects/locked_shelf.h"
#include "game/world/objects/pile.h"

namespace Corvane::Tarnwick {
namespace {

// A null reference counts as done, because a container may vanish once it is used up.
constexpr auto IsDone = [](const auto& container) { return !container || container->IsOpen(); };
constexpr auto IsInactive = [](const auto& container) {
  return !IsDone(container) && !container->TMP_IsTaskIssued();
};

/// The thing itself, which is what takes the tap; its `Position` may be a work point beside it.
Vec3 PlaceOf(const Component& container) { return container.Owner().Position(); }

}  // namespace

/// How many of a node's containers are open.
class ContainerObserver : public ISliderProvider {
 public:
  explicit ContainerObserver(int total) : total(total) {}

  int MaxQuantity() const override { return total; }
  int CurrentQuantity() const override { return opened; }
  bool AllOpened() const { return opened == total; }

  template <class Containers>
  void Count(const Containers& containers) {
    const int count = static_cast<int>(std::ranges::count_if(containers, IsDone));
    // The new count is stored before the event is raised, so listeners read the current value, and
    // an unchanged count raises nothing.
    if (std::exchange(opened, count) != count) OnValueChanged.Raise();
  }

 private:
  int total;
  int opened = 0;
};

// An issued task is enough to count as finished here, whereas `AOpenContainersNode` asks for every
// container to be open.
template <class T>
bool AOpenContainerNode<T>::IsAlreadyFinished() const {
  return !IsInactive(target);
}

template <class T>
Coroutine AOpenContainerNode<T>::Routine() {
  // Taken once, while the target surely exists; it may be gone after any of the waits below.
  const Vec3 position = PlaceOf(*target);
  co_await MoveCameraTo(position);

  ShowPopupLeadingTo(position);
  Pointer().ShowWorld(position, pointerOffset);
  co_await WaitUntil([this] { return !IsInactive(target); });

  Pointer().Clear();
  co_await WaitUntil([this] { return IsDone(target); });
  Popup().Complete();
}

template <class T>
bool AOpenContainersNode<T>::IsAlreadyFinished() const {
  // An empty list counts as finished.
  return std::ranges::all_of(targets, IsDone);
}

template <class T>
Coroutine AOpenContainersNode<T>::Routine() {
  observer = std::make_shared<ContainerObserver>(static_cast<int>(targets.size()));
  // Counted before the card appears, so that the slider starts with containers that are already
  // open.
  observer->Count(targets);
  Popup().ShowWithSlider(icon, text, observer, [this] {
    if (const auto position = FirstInactivePosition()) Focus(*position, pointerOffset);
  });

  // Each round leads to the first container without a task, and the loop ends when none is left.
  // With `pointingOnlyFirstTarget` there is one round, and the player finds the rest alone.
  while (const auto position = FirstInactivePosition()) {
    co_await PointUntilTask(*position);
    if (pointingOnlyFirstTarget) break;
  }

  // Tasks may all be issued long before the containers open, so the card stays until the count
  // reaches the total.
  co_await WaitUntil([this] { return observer->AllOpened(); });
  Popup().Complete();
  // Also stops the counting in `Update`.
  observer.reset();
}

template <class T>
Coroutine AOpenContainersNode<T>::PointUntilTask(Vec3 position) {
  // Taken before the camera moves, so a task issued on the way counts. Any container will do, not
  // just the one pointed at: with 3 inactive, a task for another makes it 2 and ends the pointing.
  const auto inactiveBefore = std::ranges::count_if(targets, IsInactive);
  co_await MoveCameraTo(position);
  Pointer().ShowWorld(position, pointerOffset);
  co_await WaitUntil([&] { return std::ranges::count_if(targets, IsInactive) != inactiveBefore; });
  Pointer().Clear();
}

template <class T>
void AOpenContainersNode<T>::Update() {
  if (observer) observer->Count(targets);
}

template <class T>
std::optional<Vec3> AOpenContainersNode<T>::FirstInactivePosition() const {
  const auto first = std::ranges::find_if(targets, IsInactive);
  return first == targets.end() ? std::nullopt : std::optional(PlaceOf(**first));
}

// The member templates are defined in this source file, so each container type used elsewhere
// needs its instantiation here, or linking fails.
template class AOpenContainerNode<Pile>;
template class AOpenContainerNode<LockedShelf>;
template class AOpenContainersNode<Pile>;
template class AOpenContainersNode<LockedShelf>;

bool InteractFirstDeadWoodNode::IsAlreadyFinished() const { return IsDone(target); }

Coroutine InteractFirstDeadWoodNode::Routine() {
  // The wood may come and be spent again before the camera gets to the storage.
  const Latch stored(targetStorage->DisplayQuantityChangeEvent);
  co_await WaitSeconds(postComicsDelay);
  // The pile may have gone during the delay, and `LeadToPile` dereferences it at once.
  if (!target) co_return;
  co_await LeadToPile();

  Popup().Show(nextStageIcon, nextStageText);
  co_await WaitSeconds(cameraToStorageMoveDelay);
  co_await MoveCameraTo(targetStorage->InteractionPoint(), cameraToStorageMoveDuration);
  // Wood that came and went is caught by the latch, wood that was there before by the quantity; a
  // vanished pile ends the wait too, so the step cannot hang.
  co_await WaitUntil([&] { return stored.IsSet() || targetStorage->Quantity() > 0 || !target; });
  Popup().Complete();
}

Coroutine InteractFirstDeadWoodNode::LeadToPile() {
  const Latch clicked(target->ClickedEvent);
  const Vec3 position = PlaceOf(*target);
  co_await MoveCameraTo(position);

  ShowPopupLeadingTo(position, pointerOffset);
  Pointer().ShowWorld(position, pointerOffset);
  // A tap ends the pointing even before a task is issued, but the card stays until the pile is
  // open or gone.
  co_await WaitUntil([&] { return clicked.IsSet() || !IsInactive(target); });

  Pointer().Clear();
  co_await WaitUntil([this] { return IsDone(target); });
  Pointer().Clear();
  Popup().Complete();
}

}  // namespace Corvane::Tarnwick
