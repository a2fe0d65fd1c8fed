#pragma once

#include "engine/core/ref.h"
#include "engine/scene/coroutine.h"

namespace Corvane::Tarnwick {

/// A set piece: what an object plays as it opens, is cleared or dies.
class IAnimation {
 public:
  virtual ~IAnimation() = default;
  /// Ends when the set piece has played.
  virtual Coroutine PlayRoutine() = 0;
};

/// Plays `animation`, if there is one. A failure is logged and goes no further: progress never hangs on it.
Coroutine PlaySetPiece(Ref<IAnimation> animation);

}  // namespace Corvane::Tarnwick
