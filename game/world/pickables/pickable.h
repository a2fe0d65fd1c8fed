#pragma once

#include "engine/scene/object.h"

namespace Corvane::Tarnwick {

class Resource;

/// One unit of a resource on the ground. It exists, and is saved where it lay, until it reaches a storage.
class Pickable : public Component {
 public:
  Pickable(const Resource* resource, Vec3 position) : resource(resource), position(position) {}

  const Resource* GetResource() const { return resource; }
  /// Where it lies, also while its model is still in the air.
  Vec3 Position() const { return position; }
  bool IsFree() const { return isFree; }

  void Claim() { isFree = false; }
  void Hide() { Owner().SetActive(false); }
  /// Frees it, and shows it again if it had been picked up.
  void Release();
  /// Lets its model jump from `origin` to where it lies.
  void HopFrom(Vec3 origin);

 private:
  const Resource* resource;
  Vec3 position;
  bool isFree = true;
};

}  // namespace Corvane::Tarnwick
