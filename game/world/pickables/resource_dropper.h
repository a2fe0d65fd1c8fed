#pragma once

#include "engine/scene/component.h"
#include "game/foundation/identifiers/unique_id.h"
#include "game/saves/id_values.h"

namespace Corvane::Tarnwick {

class EnvironmentSave;
class Resource;
class World;

/// Scatters resources on the ground, once in a game.
class ResourceDropper : public Component {
 public:
  struct Entry {
    const Resource* resource = nullptr;
    int quantity = 0;

    FIELDS(Entry, (), (resource, quantity), ());
  };

  void Init(World& city, EnvironmentSave& save);

  const std::vector<Entry>& Entries() const { return entries; }
  /// Whether it has dropped.
  bool IsOpen() const { return hasDropped.Value(); }
  /// A second call does nothing.
  void Drop();

 private:
  UniqueID id;
  Ref<Object> dropCenter;
  float dropRadius = 0.8f;
  std::vector<Entry> entries;

  World* world = nullptr;
  IdBoolCached hasDropped;

  FIELDS(ResourceDropper, (Component), (dropCenter), (id, dropRadius, entries));
};

}  // namespace Corvane::Tarnwick
