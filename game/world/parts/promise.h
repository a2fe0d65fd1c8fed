#pragma once

#include <cassert>
#include <optional>
#include <type_traits>

#include "engine/core/ref.h"

namespace Corvane::Tarnwick {

class Resource;

/// The token of a reservation, to be handed back to whoever gave it. A resource is held as the asset it is;
/// any other key is part of a scene object and goes stale with it.
template <class T>
class Promise {
 public:
  using KeyType = std::conditional_t<std::is_same_v<T, Resource>, const T*, Ref<T>>;

  Promise() = default;
  Promise(KeyType key, int quantity) : key(std::move(key)), quantity(quantity) {}

  const KeyType& Key() const { return key; }
  int Quantity() const { return quantity; }

  /// Checks, in debug builds, that the token came back to the right place.
  void AssertSelf([[maybe_unused]] const KeyType& expectedKey,
                  [[maybe_unused]] std::optional<int> expectedQuantity = {}) const {
    assert(key == expectedKey && quantity == expectedQuantity.value_or(quantity));
  }

 private:
  KeyType key = nullptr;
  int quantity = 0;
};

}  // namespace Corvane::Tarnwick
