#pragma once

#include "game/foundation/tools/ordered_map.h"

namespace Corvane::Tarnwick {

class Resource;

/// A quantity of each of some resources, in the order they were first named.
class ResourceAmounts : public OrderedMap<const Resource*, int> {
 public:
  using OrderedMap::OrderedMap;

  int Total() const {
    int total = 0;
    for (const auto& [resource, quantity] : *this) total += quantity;
    return total;
  }
};

}  // namespace Corvane::Tarnwick
