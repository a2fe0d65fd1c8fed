#pragma once

#include "game/tutorials/nodes/default_tutorial_node.h"

namespace Corvane::Tarnwick {

class Base;
class DinoEggContainer;
class DinoFlock;
class KeyResourceContainer;
class Obstacle;

/// An egg, from its nest to the dino stall.
class DeliverEggNode : public ADefaultTutorialNode {
 public:
  void Init(Base& playerBase) { base = &playerBase; }

  bool IsAlreadyFinished() const override;

 private:
  Coroutine Routine() override;
  Coroutine LeadToNest();
  bool HasLeftNest() const;

  Ref<DinoEggContainer> target;
  Sprite deliveringIcon;
  std::string deliveringText;
  float deliveringCameraMoveDuration = 4;  ///< Seconds.
  /// Begins by showing the nest and pointing at it.
  bool startFocusing = false;
  bool followDelivering = false;

  Base* base = nullptr;

  FIELDS(DeliverEggNode, (ADefaultTutorialNode), (target, deliveringIcon, deliveringText),
         (deliveringCameraMoveDuration, startFocusing, followDelivering));
};

/// A key, or any other find. It shows the place only when its card is tapped.
class FindKeyNode : public ADefaultTutorialNode {
 public:
  void Init(Base& playerBase) { base = &playerBase; }

  bool IsAlreadyFinished() const override;

 private:
  Coroutine Routine() override;

  Ref<KeyResourceContainer> target;

  Base* base = nullptr;

  FIELDS(FindKeyNode, (ADefaultTutorialNode), (target), ());
};

/// Lasts until the obstacle's set piece is over.
class InteractObstacleNode : public ADefaultTutorialNode {
 public:
  bool IsAlreadyFinished() const override;

 private:
  Coroutine Routine() override;
  bool IsCleared() const;

  Ref<Obstacle> target;

  FIELDS(InteractObstacleNode, (ADefaultTutorialNode), (target), ());
};

class HuntNode : public ADefaultTutorialNode {
 public:
  bool IsAlreadyFinished() const override;

 private:
  Coroutine Routine() override;

  Ref<DinoFlock> target;

  FIELDS(HuntNode, (ADefaultTutorialNode), (target), ());
};

}  // namespace Corvane::Tarnwick
