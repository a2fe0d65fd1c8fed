#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/coroutine.h"

namespace Corvane::Tarnwick {

class Pawn;

enum class CommandState { Created, Running, Finished };

namespace AI {

/// One piece of behaviour, run once. Making one reserves nothing, so it may be thrown away unassigned.
class ICommand {
 public:
  virtual ~ICommand() = default;

  virtual CommandState State() const = 0;
  /// Reserves what the command will need, as `Reservation`s that end with it at the latest.
  virtual void OnAssign() = 0;
  virtual Coroutine StartRoutine() = 0;
  /// When the routine has ended, failed or been stopped. The command is destroyed right after.
  virtual void OnDisassign() = 0;
};

using CommandPtr = std::unique_ptr<ICommand>;

class ACommand : public ICommand {
 public:
  CommandState State() const override { return state; }
  void OnAssign() override {}
  Coroutine StartRoutine() override;
  void OnDisassign() override {}

 protected:
  virtual Coroutine Routine() = 0;

 private:
  CommandState state = CommandState::Created;
};

}  // namespace AI

/// A command that drives one pawn, with the steps that all of them share.
class APawnCommand : public AI::ACommand {
 public:
  /// A load that did not arrive goes back to its source, so it leaves the pawn's arms.
  void OnDisassign() override;

 protected:
  explicit APawnCommand(Pawn& pawn);

  /// Whether the command has lost its point, because its target is gone or others have finished it.
  virtual bool IsMoot() const { return false; }

  /// Stops short once the command is moot.
  Coroutine WalkTo(Vec3 point);
  Coroutine Face(Vec3 point);
  /// Walks to `point` and turns to `focus`, unless the command is moot by then.
  Coroutine Approach(Vec3 point, Vec3 focus);
  /// Bends down, to take something or to put it down.
  Coroutine Stoop();
  /// A place near `point`, so that pawns on one errand do not all want the same.
  static Vec3 Scatter(Vec3 point);

  Ref<Pawn> pawn;

 private:
  Coroutine StopWhenMoot();
};

}  // namespace Corvane::Tarnwick
