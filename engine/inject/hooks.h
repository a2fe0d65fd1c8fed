#pragma once

/// The four hooks of a container. A bound class that implements one is created when the container is built
/// and has it called, in the order of the bindings; it need not be bound to the interface.
namespace Corvane {

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  /// Once, after the scene's objects have woken and before any of them starts.
  virtual void Initialize() = 0;
};

class ITickable {
 public:
  virtual ~ITickable() = default;
  /// Every frame, after the components' `Update`.
  virtual void Tick() = 0;
};

class ILateTickable {
 public:
  virtual ~ILateTickable() = default;
  /// Every frame, after the components' `LateUpdate`.
  virtual void LateTick() = 0;
};

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  /// When the container's scene goes, last binding first.
  virtual void Dispose() = 0;
};

}  // namespace Corvane
