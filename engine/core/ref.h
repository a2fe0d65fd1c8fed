#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace Corvane {

/// Base of anything that a `Ref` can point at. A copy is a new thing: references stay with the original.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() { Expire(); }

 protected:
  /// Makes every reference stale ahead of the destructor.
  void Expire() { *alive = false; }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

struct StaleRefError : std::logic_error {
  StaleRefError() : std::logic_error("Followed a reference that is empty or whose target is destroyed") {}
};

/// A reference that does not own its target: it tests false once the target is destroyed, and throws
/// `StaleRefError` when followed then. `T` may be an interface that a `Tracked` class implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& whole) : target(&whole), alive(AsTracked(whole).alive) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* whole) {
    if (whole) *this = Ref(*whole);
  }

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : target(other.Get()), alive(other.alive) {}

  /// Points at a part of `owner`, and goes stale with it.
  Ref(T& part, const Tracked& owner) : target(&part), alive(owner.alive) {}

  /// The target, or null when there is none any more.
  T* Get() const { return target && *alive ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!Get()) throw StaleRefError();
    return target;
  }

  /// All stale and empty references are equal.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  template <class U>
  friend class Ref;

  template <class U>
  static const Tracked& AsTracked(U& whole) {
    if constexpr (std::derived_from<U, Tracked>) {
      return whole;
    } else {
      return dynamic_cast<const Tracked&>(whole);
    }
  }

  T* target = nullptr;
  std::shared_ptr<const bool> alive;
};

}  // namespace Corvane
