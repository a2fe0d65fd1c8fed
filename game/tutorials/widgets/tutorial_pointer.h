#pragma once

#include <deque>
#include <functional>

#include "game/tutorials/widgets/pointer_elements.h"

namespace Corvane::Tarnwick {

/// Shows the pointers that are asked for one at a time, in order. Offsets are in canvas units. The short ones
/// end by themselves; the others tap until they are hidden.
class TutorialPointer : public Component {
 public:
  bool IsShowing() const { return static_cast<bool>(shown); }

  void ShowWorld(Vec3 position, Vec2 offset = {}) { ShowShortWorld(position, offset, Tween::kForever); }
  void ShowShortWorld(Vec3 position, int tapsQuantity) { ShowShortWorld(position, {}, tapsQuantity); }
  void ShowShortWorld(Vec3 position, Vec2 offset, int tapsQuantity);
  void ShowUI(UISpot target, Vec2 offset = {}) { ShowShortUI(target, offset, Tween::kForever); }
  void ShowShortUI(UISpot target, Vec2 offset, int tapsQuantity);
  void ShowUIRooted(UISpot target, Object& root, Vec2 offset);

  /// Hides the one on screen, which lets the next one show.
  void Hide();
  /// Also drops those that have not shown yet.
  void Clear();

 private:
  /// Shows an element and returns it.
  using PointerRequest = std::function<APointerElement*()>;

  void LateUpdate() override;
  void RequestUI(UISpot target, Vec2 offset, int tapsQuantity, Ref<Object> root);

  Ref<PointerWorldElement> worldElement;
  Ref<PointerUIElement> uiElement;

  std::deque<PointerRequest> pointerRequests;
  Ref<APointerElement> shown;

  FIELDS(TutorialPointer, (Component), (worldElement, uiElement), ());
};

}  // namespace Corvane::Tarnwick
