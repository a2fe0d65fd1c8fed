#pragma once

#include "engine/scene/component.h"
#include "game/ui/can_close.h"

namespace Corvane::Tarnwick {

/// For the button on a popup's backdrop to call.
class BackgroundCloser : public Component {
 public:
  void Close() { target->Close(); }

 private:
  Ref<ICanClose> target;

  FIELDS(BackgroundCloser, (Component), (target), ());
};

}  // namespace Corvane::Tarnwick
