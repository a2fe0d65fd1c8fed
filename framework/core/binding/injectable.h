#pragma once

#include <memory>

#include "engine/inject/container.h"

namespace Corvane {

/// Owns an object that is made before the container can inject it, and remembers its class for when it can.
template <class Base>
class Injectable {
 public:
  template <std::derived_from<Base> T>
  static Injectable Of() {
    Injectable made;
    made.instance = std::make_shared<T>();
    made.inject = [](Base& target, Container& container) { container.Inject(static_cast<T&>(target)); };
    return made;
  }

  explicit operator bool() const { return instance != nullptr; }
  Base* operator->() const { return instance.get(); }

  Base& InjectedBy(Container& container) const {
    inject(*instance, container);
    return *instance;
  }

 private:
  std::shared_ptr<Base> instance;
  void (*inject)(Base&, Container&) = nullptr;
};

}  // namespace Corvane
