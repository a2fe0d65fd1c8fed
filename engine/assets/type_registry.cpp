/*
 * Keeps the registered types by name. Map entries stay in place as others are added, so the
 * reference that `NewType` returns remains good.
 */
#include "engine/assets/type_registry.h"

namespace Corvane {

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  const auto found = types.find(name);
  return found == types.end() ? nullptr : &found->second;
}

TypeInfo& TypeRegistry::NewType(std::string name) {
  const auto [place, isNew] = types.try_emplace(name);
  if (!isNew) throw std::logic_error("Two types are named " + name);
  place->second.name = std::move(name);
  return place->second;
}

}  // namespace Corvane
