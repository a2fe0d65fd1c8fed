#pragma once

#include "engine/scene/object.h"
#include "game/world/parts/animation.h"

namespace Corvane::Tarnwick {

/// A short scripted animation on a world object. Playing it again starts from wherever its objects stand.
class ASetPiece : public Component, public IAnimation {
 public:
  /// Plays it for its own sake, as the inspector's button does.
  void Play() { StartRoutine(PlayRoutine()); }

  FIELDS(ASetPiece, (Component), (), ());
};

}  // namespace Corvane::Tarnwick
