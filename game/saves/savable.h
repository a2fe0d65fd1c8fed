#pragma once

namespace Corvane::Tarnwick {

/// A scene component that keeps its state to itself and copies it into its save section on demand. The saver
/// asks all of them at the very moment a save is made.
class ISavable {
 public:
  virtual ~ISavable() = default;
  /// Must leave the section alone until the component has loaded its state from it.
  virtual void Save() = 0;
};

}  // namespace Corvane::Tarnwick
