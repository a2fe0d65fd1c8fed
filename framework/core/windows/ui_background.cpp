/*
 * Passes the first click on the object's button to `clickAction`.
 */
#include "framework/core/windows/ui_background.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"

namespace Corvane {

void UIBackground::Awake() {
  whileAlive += Owner().Get<Button>().ClickEvent.Subscribe(this, &UIBackground::Click);
}

void UIBackground::Click() {
  // The flag is set even while `clickAction` is empty, so an action assigned after that click
  // never runs.
  if (!std::exchange(clicked, true) && clickAction) clickAction();
}

}  // namespace Corvane
