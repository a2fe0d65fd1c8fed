#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "game/foundation/settings/resource_amounts.h"
#include "game/foundation/settings/resources_collection.h"

namespace Corvane::Tarnwick {

struct IntPair {
  std::string id;
  int value = 0;

  FIELDS(IntPair, (), (), (id, value));
};

/// The resource with a saved identifier. Logs an error and gives null when there is none.
const Resource* MatchResource(const ResourcesCollection& resources, const std::string& id);

/// A saved quantity; one that no game writes, negative or huge, is logged and brought within bounds.
int SoundQuantity(int quantity, const std::string& id);

/// `Entry` is a record of an identifier and a quantity, in that order.
template <class Entry>
std::vector<Entry> WriteAmounts(const ResourceAmounts& amounts) {
  std::vector<Entry> entries;
  for (const auto& [resource, quantity] : amounts) entries.push_back({resource->ID(), quantity});
  return entries;
}

/// Skips unknown resources, and throws when one stands twice.
template <class Entry>
ResourceAmounts ReadAmounts(const ResourcesCollection& resources, const std::vector<Entry>& entries) {
  ResourceAmounts amounts;
  for (const auto& [id, quantity] : entries) {
    if (const Resource* resource = MatchResource(resources, id))
      amounts.Insert(resource, SoundQuantity(quantity, id));
  }
  return amounts;
}

}  // namespace Corvane::Tarnwick
