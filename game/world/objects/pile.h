#pragma once

#include "game/world/objects/container.h"
#include "game/world/parts/animation.h"

namespace Corvane::Tarnwick {

/// Scavenged in one go: when its work is done its contents are spilled and it takes its final look.
class Pile : public AClickableContainer {
 public:
  OutlineColor GetColor() const override;
  bool Available() const { return GetColor() == OutlineColor::White; }
  virtual Vec3 Center() const { return Owner().Position(); }

  void EnableScavengeUI() { ShowWorkProgress(); }
  /// Opens it and whatever it blocked. All that is saved changes in this call; a second one does nothing.
  void Remove();

  Event<> RemoveEvent;

 private:
  void CreateTask() override;
  Coroutine CloseRoutine();

  Ref<IAnimation> closeAnimation;

  FIELDS(Pile, (AClickableContainer), (), (closeAnimation));
};

/// A pile that is worked, and spills, at a point beside it.
class Dumpster : public Pile {
 public:
  Vec3 Position() const override { return interactivePoint->Position(); }

 private:
  Ref<Object> interactivePoint;

  FIELDS(Dumpster, (Pile), (interactivePoint), ());
};

}  // namespace Corvane::Tarnwick
