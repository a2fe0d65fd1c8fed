#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace Corvane::Tarnwick {

/// Something on the screen that belongs to a place in the world.
class IBillboard {
 public:
  using CloseCallback = std::function<void(IBillboard&)>;

  virtual ~IBillboard() = default;
  /// It calls `onClose`, which may be empty, once it needs no more placing.
  virtual void Show(CloseCallback onClose) = 0;
  virtual void SetPosition(Vec3 screenPosition) = 0;
};

class ABillboard : public Component, public IBillboard {
 public:
  void Show(CloseCallback onClose) override { closeCallback = std::move(onClose); }
  void SetPosition(Vec3 screenPosition) override { Owner().SetPosition(screenPosition); }

 protected:
  /// Tells whoever showed it, and destroys it.
  void Close() {
    if (closeCallback) std::exchange(closeCallback, nullptr)(*this);
    Owner().SetActive(false);
    Owner().Destroy();
  }

 private:
  CloseCallback closeCallback;

  FIELDS(ABillboard, (Component), (), ());
};

}  // namespace Corvane::Tarnwick
