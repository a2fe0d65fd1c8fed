#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/fields.h"
#include "engine/scene/engine.h"

namespace Corvane {

template <class T>
concept Weightable = requires(const T& item) {
  { item.Weight() } -> std::convertible_to<int>;
};

/// Picks items at random, each as often as its weight says.
template <Weightable T>
class WeightMap {
 public:
  WeightMap() = default;
  WeightMap(std::vector<T> items, Vec2Int count) : weightables(std::move(items)), dropCount(count) {}

  bool IsEmpty() const { return weightables.empty(); }

  /// Throws when the map is empty.
  const T& GetRandomItem() const { return weightables[PickIndex()]; }

  /// Takes between `dropCount.x` and `dropCount.y` different items out of the map, as far as it has them.
  std::vector<T> GetItem() {
    std::vector<T> picks;
    for (int left = Random().Range(dropCount.x, dropCount.y + 1); left > 0 && !IsEmpty(); --left) {
      const auto pick = weightables.begin() + PickIndex();
      picks.push_back(std::move(*pick));
      weightables.erase(pick);
    }
    return picks;
  }

 private:
  size_t PickIndex() const {
    if (IsEmpty()) throw std::logic_error("The weight map is empty");
    int total = 0;
    for (const T& item : weightables) total += item.Weight();

    int roll = Random().Range(0, total) + 1;
    for (size_t i = 0; i < weightables.size(); ++i) {
      roll -= weightables[i].Weight();
      if (roll <= 0) return i;
    }
    return 0;
  }

  std::vector<T> weightables;
  Vec2Int dropCount{1, 1};

  FIELDS(WeightMap, (), (weightables), (dropCount));
};

}  // namespace Corvane
