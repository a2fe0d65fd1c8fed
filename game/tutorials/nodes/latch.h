#pragma once

#include "engine/core/event.h"

namespace Corvane::Tarnwick {

/// Remembers that an event was raised while it lived, for a routine that was waiting for something else.
class Latch {
 public:
  template <class... Args>
  explicit Latch(const Event<Args...>& event) : listening(event.Subscribe([this] { isSet = true; })) {}
  Latch(const Latch&) = delete;

  bool IsSet() const { return isSet; }

 private:
  bool isSet = false;
  Connection listening;
};

}  // namespace Corvane::Tarnwick
