/*
 * Spawns, finds, removes and saves loose items, kept in one list per common resource. Each spawn
 * ends in the `Add` that takes a rotation, the one place where a list grows. A burst first picks a
 * landing point and then lets the model hop there. The lists hold the current state while the game
 * runs; the save's copy is read in the constructor and rewritten by `Save`.
 */
#include "game/world/pickables/pickables.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/engine.h"
#include "game/saves/environment_save.h"

namespace Corvane::Tarnwick {

namespace {

constexpr int kBurstAttempts = 10;
/// In metres. Something built since may stand on a saved item, but no game leaves one further from open
/// ground.
constexpr float kFarthestFromGround = 10;

Vec3 RandomPointAround(Vec3 center, float radius) {
  const Vec2 offset = Random().InsideUnitCircle() * radius;
  return center + Vec3(offset.x, 0, offset.y);
}

}  // namespace

Pickables::Pickables(Object& holder, Vec3 home, const ResourcesCollection& resources, EnvironmentSave& save)
    : holder(holder), home(home), save(&save) {
  // The groups must exist before the saved items are added, because `Add` refuses a resource
  // without one. Their order also decides which resource `FindClosestFree` tries first when none
  // is named.
  for (const Resource* resource : resources.CommonResources()) groups.push_back({resource, {}});
  for (const auto& [resource, position] : save.pickables) Add(resource, RestoredPoint(position));
}

Vec3 Pickables::RestoredPoint(Vec3 saved) const {
  NavSurface* ground = NavSurface::Current();
  // The sample only tests whether ground is near. The saved point itself is returned, so an item
  // does not shift from one load to the next.
  if (!ground || ground->SamplePosition(saved, kFarthestFromGround)) return saved;
  Log::Error("A saved item lay outside the city, at ({}, {}, {})", saved.x, saved.y, saved.z);
  return home;
}

Ref<Pickable> Pickables::Add(const Resource* resource, Vec3 position) {
  return Add(resource, position, AngleAxis(Random().Range(0.0f, 360.0f), kUp));
}

Ref<Pickable> Pickables::Add(const Resource* resource, Vec3 position, Quat rotation) {
  const auto group = std::ranges::find(groups, resource, &Group::resource);
  if (group == groups.end()) {
    Log::Error("{} cannot lie on the ground: it is not a common resource", resource->ResourceName());
    return nullptr;
  }
  Object& model = resource->modelTemplate.Instantiate(*holder, position, rotation);
  return group->pickables.emplace_back(model.Add<Pickable>(resource, position));
}

void Pickables::BurstSpawn(const Resource* resource, Vec3 position, float radius) {
  // The item counts as lying at its landing point at once; only the model starts from `position`.
  // A refused resource gives null, and nothing hops.
  if (const Ref<Pickable> pickable = Add(resource, LandingPoint(position, radius)))
    pickable->HopFrom(position);
}

void Pickables::BurstSpawn(const Resource* resource, int quantity, Vec3 position, float radius) {
  for (int i = 0; i < quantity; ++i) BurstSpawn(resource, position, radius);
}

Vec3 Pickables::LandingPoint(Vec3 position, float radius) const {
  NavSurface* ground = NavSurface::Current();
  if (!ground) return RandomPointAround(position, radius);

  for (int attempt = 0; attempt < kBurstAttempts; ++attempt) {
    // Reach is tested for the sampled point, not the random one, since that is where the item will
    // lie.
    const auto point = ground->SamplePosition(RandomPointAround(position, radius), radius);
    if (point && ground->CanReach(home, *point)) return *point;
  }
  // It fell inside something solid, or beyond a fence: it lands where a walk towards it would end.
  const std::vector<Vec3> walk = ground->FindPath(home, RandomPointAround(position, radius));
  return walk.empty() ? home : walk.back();
}

// The handle is taken by value, so erasing the list's own copy does not disturb the one used for
// `Destroy`.
void Pickables::Remove(Ref<Pickable> pickable) {
  if (!pickable) return;
  for (Group& group : groups) std::erase(group.pickables, pickable);
  pickable->Owner().Destroy();
}

// The span must not come from `OfResource`, because each `Remove` erases from the vector that such
// a span views.
void Pickables::RemoveAll(std::span<const Ref<Pickable>> pickables) {
  for (const Ref<Pickable>& pickable : pickables) Remove(pickable);
}

std::span<const Ref<Pickable>> Pickables::OfResource(const Resource* resource) const {
  const auto group = std::ranges::find(groups, resource, &Group::resource);
  if (group == groups.end()) return {};
  return group->pickables;
}

Pickable* Pickables::FindClosestFree(Vec3 origin, const Resource* resource) const {
  Pickable* closest = nullptr;
  float closestDistance = std::numeric_limits<float>::infinity();
  for (const Ref<Pickable>& pickable : OfResource(resource)) {
    const float distance = SquaredDistance(origin, pickable->Position());
    if (!pickable->IsFree() || distance >= closestDistance) continue;
    closest = pickable.Get();
    closestDistance = distance;
  }
  return closest;
}

// A free item of an earlier group wins even when one of a later group is nearer.
Pickable* Pickables::FindClosestFree(Vec3 origin) const {
  for (const Group& group : groups) {
    if (Pickable* closest = FindClosestFree(origin, group.resource)) return closest;
  }
  return nullptr;
}

bool Pickables::HasFreeOfResource(const Resource* resource) const {
  return std::ranges::any_of(OfResource(resource), &Pickable::IsFree);
}

void Pickables::Save() {
  save->pickables.clear();
  for (const Group& group : groups) {
    for (const Ref<Pickable>& pickable : group.pickables)
      save->pickables.push_back({group.resource, pickable->Position()});
  }
}

}  // namespace Corvane::Tarnwick
