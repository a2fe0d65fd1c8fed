#pragma once

#include <memory>

#include "engine/core/event.h"
#include "game/world/interaction/interaction.h"

namespace Corvane::Tarnwick {

using ClickedEventHelper = Event<>;

/// A world object that answers taps.
class IClickable {
 public:
  virtual ~IClickable() = default;
  /// Builds the answer to one tap. For a guarded object this sends the camera to its guard.
  virtual std::unique_ptr<Interaction> GetInteraction() = 0;

  /// Raised by every tap that is not ignored.
  ClickedEventHelper ClickedEvent;
};

}  // namespace Corvane::Tarnwick
