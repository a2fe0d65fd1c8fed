/*
 * Queues pointer requests as closures and plays them one after another. A closure shows its
 * element only when its turn comes, and the late update polls that element until it is completed.
 */
#include "game/tutorials/widgets/tutorial_pointer.h"

namespace Corvane::Tarnwick {

void TutorialPointer::ShowShortWorld(Vec3 position, Vec2 offset, int tapsQuantity) {
  pointerRequests.emplace_back([=, this] {
    worldElement->Show(position, offset, tapsQuantity);
    return worldElement.Get();
  });
}

void TutorialPointer::ShowShortUI(UISpot target, Vec2 offset, int tapsQuantity) {
  RequestUI(target, offset, tapsQuantity, nullptr);
}

void TutorialPointer::ShowUIRooted(UISpot target, Object& root, Vec2 offset) {
  RequestUI(target, offset, Tween::kForever, root);
}

void TutorialPointer::RequestUI(UISpot target, Vec2 offset, int tapsQuantity, Ref<Object> root) {
  // Captured by value, since the closure may run many frames after the caller has returned.
  pointerRequests.emplace_back([=, this] {
    uiElement->Show(target, offset, tapsQuantity, root.Get());
    return uiElement.Get();
  });
}

void TutorialPointer::Hide() {
  // `shown` is emptied before the element's `Hide` runs.
  if (shown) std::exchange(shown, nullptr)->Hide();
}

void TutorialPointer::Clear() {
  pointerRequests.clear();
  Hide();
}

void TutorialPointer::LateUpdate() {
  // No frame is lost between two pointers: the update that finds one completed also starts the
  // next.
  if (shown && shown->IsCompleted()) shown = nullptr;
  if (shown || pointerRequests.empty()) return;
  shown = pointerRequests.front()();
  pointerRequests.pop_front();
}

}  // namespace Corvane::Tarnwick
