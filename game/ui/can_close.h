/*
 * Lets callers close an object without knowing its concrete type.
 */
#pragma once

namespace Corvane::Tarnwick {

class ICanClose {
 public:
  virtual ~ICanClose() = default;
  virtual void Close() = 0;
};

}  // namespace Corvane::Tarnwick
