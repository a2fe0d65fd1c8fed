#pragma once

#include "game/tutorials/nodes/default_tutorial_node.h"

namespace Corvane::Tarnwick {

class ACraftWindow;
class Base;
class CraftableLevel;
class CraftsService;

/// Leads the player to craft one level, and watches it being made. Other crafts only make it wait. Without
/// an `icon` its card shows the craftable's.
class CraftNode : public ADefaultTutorialNode {
 public:
  void Init(CraftsService& crafts, Base& playerBase);

  bool IsAlreadyFinished() const override;

 protected:
  Coroutine Routine() override;
  /// Whether the pointer comes back each time that the window is closed with nothing begun.
  virtual bool IsInsistent() const { return false; }

  const CraftableLevel* target = nullptr;

  Base* base = nullptr;

 private:
  Coroutine LeadToCraft();
  Coroutine PointUntilWindowOpens();
  ACraftWindow& Window() const;
  bool HasBegun() const;
  /// Whether the player has nothing to start: a craft runs, or the target is made.
  bool IsOccupied() const;

  /// Points at the card, which opens the window too, in place of the craft button.
  bool pointingOnPopup = false;

  CraftsService* craftsService = nullptr;

  FIELDS(CraftNode, (ADefaultTutorialNode), (target), (pointingOnPopup));
};

/// Then shows the new dinosaur in its stall.
class CraftDinoNode : public CraftNode {
 public:
  void Validate() const override;

 private:
  Coroutine Routine() override;

  Sprite dinoBornIcon;
  std::string dinoBornText;
  float dinoBornDuration = 4;  ///< Seconds.

  FIELDS(CraftDinoNode, (CraftNode), (dinoBornIcon, dinoBornText), (dinoBornDuration));
};

/// Then follows the new survivors into the camp.
class CraftSleepingTentNode : public CraftNode {
 private:
  Coroutine Routine() override;
  bool IsInsistent() const override { return true; }

  Sprite pawnArrivalIcon;
  std::string pawnArrivalText;
  Vec3 pawnSpawnPointOffset{-5, 0, -10};
  float pawnArrivalPopupDuration = 4;  ///< Seconds.

  FIELDS(CraftSleepingTentNode, (CraftNode), (pawnArrivalIcon, pawnArrivalText),
         (pawnSpawnPointOffset, pawnArrivalPopupDuration));
};

}  // namespace Corvane::Tarnwick
