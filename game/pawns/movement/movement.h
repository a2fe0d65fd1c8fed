#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/scene/coroutine.h"

namespace Corvane::Tarnwick {

enum class MoveState {
  Complete,   ///< The walk reached its destination, or came as near as the way allows.
  Terminate,  ///< It was replaced or stopped.
};

struct MovementReport {
  Vec3 destination;
  MoveState moveStatus;
};

/// Whatever walks and turns. A callback may be empty.
class IMovement {
 public:
  using MoveCallback = std::function<void(MovementReport)>;
  using RotateCallback = std::function<void()>;

  virtual ~IMovement() = default;

  /// In metres a second.
  virtual float Speed() const = 0;
  virtual bool IsMoving() const = 0;

  virtual void MoveTo(Vec3 destination, MoveCallback callback) = 0;
  /// Ends when the walk does, for whatever reason.
  virtual Coroutine MoveToRoutine(Vec3 destination) = 0;
  virtual void StopMovement() = 0;

  virtual void RotateTo(Vec3 direction, float speedScale, RotateCallback callback) = 0;
  /// Ends when the turn does, and at once when there can be none.
  virtual Coroutine RotateToRoutine(Vec3 direction, float speedScale) = 0;
};

}  // namespace Corvane::Tarnwick
