#pragma once

#include <span>

#include "game/world/pickables/pickable.h"

namespace Corvane::Tarnwick {

class EnvironmentSave;
class ResourcesCollection;

/// Everything that lies on the ground. Only the common resources can; asking to spawn another logs an error.
class Pickables {
 public:
  /// Spawns the saved ones. `home` is a place that pawns can always walk to.
  Pickables(Object& holder, Vec3 home, const ResourcesCollection& resources, EnvironmentSave& save);

  /// Exactly at `position`.
  Ref<Pickable> Add(const Resource* resource, Vec3 position);
  Ref<Pickable> Add(const Resource* resource, Vec3 position, Quat rotation);
  /// Scatters items around `position`, each onto ground that can be walked to from home.
  void BurstSpawn(const Resource* resource, Vec3 position, float radius);
  void BurstSpawn(const Resource* resource, int quantity, Vec3 position, float radius);

  void Remove(Ref<Pickable> pickable);
  void RemoveAll(std::span<const Ref<Pickable>> pickables);

  /// Null when none is free. Of equally near ones, the oldest.
  Pickable* FindClosestFree(Vec3 origin, const Resource* resource) const;
  /// Of the first common resource that has a free one.
  Pickable* FindClosestFree(Vec3 origin) const;
  bool HasFreeOfResource(const Resource* resource) const;
  /// In the order they were spawned, claimed ones included.
  std::span<const Ref<Pickable>> OfResource(const Resource* resource) const;

  void Save();

 private:
  struct Group {
    const Resource* resource;
    std::vector<Ref<Pickable>> pickables;
  };

  Vec3 LandingPoint(Vec3 position, float radius) const;
  Vec3 RestoredPoint(Vec3 saved) const;

  Ref<Object> holder;
  Vec3 home;
  EnvironmentSave* save;
  std::vector<Group> groups;
};

}  // namespace Corvane::Tarnwick
