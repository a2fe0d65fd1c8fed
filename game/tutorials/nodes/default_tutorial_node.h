#pragma once

#include <functional>

#include "engine/ui/sprite.h"
#include "game/tutorials/tutorial_node.h"

namespace Corvane::Tarnwick {

class GameUI;
class Operator;
class TutorialPointer;
class TutorialPopup;

/// A node whose whole behaviour is one routine. Whatever card or pointer that leaves is put away after it.
///
/// The player may do anything at any time, so a routine waits for a state of the world, never for an event
/// alone, and takes a target that is gone as done.
class ADefaultTutorialNode : public ATutorialNode {
 public:
  void Init(Operator& director, GameUI& mainScreen);

  /// Its `id`, or else its object's name.
  const std::string& ID() const override;
  /// Its `nextNode`, or else the one that stands after it under its tutorial.
  ITutorialNode* TryGetNextNode() const override;

 protected:
  virtual Coroutine Routine() = 0;

  TutorialPointer& Pointer() const;
  TutorialPopup& Popup() const;
  /// These take the controls from the player until the camera has arrived.
  Coroutine MoveCameraTo(Vec3 position) const;
  Coroutine MoveCameraTo(Vec3 position, float seconds) const;
  /// Queues the node's card. A tap on it brings `position` into view and points at it.
  void ShowPopupLeadingTo(Vec3 position, Vec2 offset = {});
  /// Sends the camera there, and with `point` a short pointer too, unless one is showing.
  void Focus(Vec3 position, Vec2 offset, bool point = true);

  Sprite icon;
  std::string text;
  Vec2 pointerOffset{0};  ///< Canvas units.

  Operator* cameraOperator = nullptr;
  GameUI* gameUI = nullptr;

 private:
  void OnLaunch() override { StartRoutine(RoutineInternal()); }
  Coroutine RoutineInternal();

  std::string id;
  Ref<ITutorialNode> nextNode;
  float finishDelay = 1;  ///< Seconds.
  RoutineHandle nudge;

  FIELDS(ADefaultTutorialNode, (ATutorialNode), (text), (id, nextNode, icon, finishDelay, pointerOffset));
};

/// A message that stays for a time.
class TimerNode : public ADefaultTutorialNode {
 public:
  bool IsAlreadyFinished() const override { return false; }

 private:
  Coroutine Routine() override;

  float duration = 0;  ///< Seconds.

  FIELDS(TimerNode, (ADefaultTutorialNode), (duration), ());
};

}  // namespace Corvane::Tarnwick
