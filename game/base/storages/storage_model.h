#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Corvane::Tarnwick {

class Resource;

/// One layer of a stack: a grid that shows a resource's model for each unit, row by row.
class ResourceBox : public Component {
 public:
  void Validate() const override;

  int BoxCapacity() const { return xQuantity * zQuantity; }
  /// Shows at most `BoxCapacity` units.
  void Display(const Resource& resource, int count);

 private:
  void AddItem(const Resource& resource);

  Vec3 rootOffset{0};
  int xQuantity = 0;
  int zQuantity = 0;
  /// From the first column, or row, to the last.
  float xSize = 0;
  float zSize = 0;
  Quat rotation = kNoRotation;
  float scale = 1;

  std::vector<Ref<Object>> items;

  FIELDS(ResourceBox, (Component), (xQuantity, zQuantity, xSize, zSize), (rootOffset, rotation, scale));
};

/// Stands on each level's model of a storage, and fills its boxes in order. What they cannot hold is not
/// shown.
class StorageModel : public Component {
 public:
  void Display(const Resource& resource, int count);

 private:
  std::vector<Ref<ResourceBox>> boxes;

  FIELDS(StorageModel, (Component), (boxes), ());
};

}  // namespace Corvane::Tarnwick
