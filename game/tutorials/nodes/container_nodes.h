#pragma once

#include <memory>
#include <vector>

#include "game/tutorials/nodes/default_tutorial_node.h"

namespace Corvane::Tarnwick {

class ContainerObserver;
class LockedShelf;
class Pile;
class Storage;

/// Points at one container until it is tapped, and waits for it to open.
template <class T>
class AOpenContainerNode : public ADefaultTutorialNode {
 public:
  bool IsAlreadyFinished() const override;

 private:
  Coroutine Routine() override;

  Ref<T> target;

  FIELDS(AOpenContainerNode, (ADefaultTutorialNode), (target), ());
};

class OpenPileNode : public AOpenContainerNode<Pile> {
  FIELDS(OpenPileNode, (AOpenContainerNode), (), ());
};

class OpenLockedShelfNode : public AOpenContainerNode<LockedShelf> {
  FIELDS(OpenLockedShelfNode, (AOpenContainerNode), (), ());
};

/// Points at several containers in turn, and counts them on its card as they open.
template <class T>
class AOpenContainersNode : public ADefaultTutorialNode {
 public:
  bool IsAlreadyFinished() const override;

 private:
  Coroutine Routine() override;
  Coroutine PointUntilTask(Vec3 position);
  void Update() override;
  /// Of the first that nobody has been sent to.
  std::optional<Vec3> FirstInactivePosition() const;

  std::vector<Ref<T>> targets;
  bool pointingOnlyFirstTarget = false;

  /// Held while the routine runs.
  std::shared_ptr<ContainerObserver> observer;

  FIELDS(AOpenContainersNode, (ADefaultTutorialNode), (targets), (pointingOnlyFirstTarget));
};

class OpenPilesNode : public AOpenContainersNode<Pile> {
  FIELDS(OpenPilesNode, (AOpenContainersNode), (), ());
};

class OpenLockedShelfsNode : public AOpenContainersNode<LockedShelf> {
  FIELDS(OpenLockedShelfsNode, (AOpenContainersNode), (), ());
};

/// The first step of the game: a pile, and then the way of its wood into the storage.
class InteractFirstDeadWoodNode : public ADefaultTutorialNode {
 public:
  bool IsAlreadyFinished() const override;

 private:
  Coroutine Routine() override;
  Coroutine LeadToPile();

  Ref<Pile> target;
  Sprite nextStageIcon;
  std::string nextStageText;
  Ref<Storage> targetStorage;
  // Seconds.
  float cameraToStorageMoveDelay = 2;
  float cameraToStorageMoveDuration = 2;
  float postComicsDelay = 2;

  FIELDS(InteractFirstDeadWoodNode, (ADefaultTutorialNode),
         (target, nextStageIcon, nextStageText, targetStorage),
         (cameraToStorageMoveDelay, cameraToStorageMoveDuration, postComicsDelay));
};

}  // namespace Corvane::Tarnwick
