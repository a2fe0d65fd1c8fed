#pragma once

#include <functional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace Corvane::Tarnwick {

/// Something taken, claimed or switched on, with the step that undoes it. That step runs once, when the
/// reservation is replaced or destroyed, unless it was consumed first. So a command lets go of everything
/// however it ends: finished, failed or stopped.
class [[nodiscard]] Reservation {
 public:
  Reservation() = default;
  explicit Reservation(std::function<void()> undo) : undo(std::move(undo)) {}
  /// With `owner` gone there is nothing to undo, so `step` may capture it, and its parts, by reference.
  Reservation(const Tracked& owner, std::function<void()> step)
      : undo([owner = Ref<const Tracked>(owner), step = std::move(step)] {
          if (owner) step();
        }) {}

  Reservation(Reservation&& other) noexcept : undo(std::exchange(other.undo, nullptr)) {}
  Reservation& operator=(Reservation&& other) noexcept {
    Release();
    undo = std::exchange(other.undo, nullptr);
    return *this;
  }
  ~Reservation() { Release(); }

  bool IsHeld() const { return undo != nullptr; }
  /// It has been put to its use, and there is nothing left to undo.
  void Consume() { undo = nullptr; }
  void Release() {
    if (undo) Log::Guard(std::exchange(undo, nullptr));
  }

 private:
  std::function<void()> undo;
};

}  // namespace Corvane::Tarnwick
