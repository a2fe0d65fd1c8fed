/*
 * Turns a unit count into instances of the resource's model, laid out on grids. StorageModel hands
 * the remaining count from box to box, and each box adds or destroys items at the end of its list
 * until it shows its share.
 */
#include "game/base/storages/storage_model.h"

#include "game/foundation/settings/resource.h"

namespace Corvane::Tarnwick {

namespace {

/// Where the line of that index lies when `lineCount` of them span `size`.
float LineOffset(int index, int lineCount, float size) {
  // Three lines over a size of 4 lie at 0, 2 and 4. A single line has no gap to divide by and
  // stays at 0.
  return lineCount > 1 ? size * static_cast<float>(index) / static_cast<float>(lineCount - 1) : 0;
}

}  // namespace

void ResourceBox::Validate() const {
  CheckField(xQuantity > 0, "xQuantity", "must be above 0");
  CheckField(zQuantity > 0, "zQuantity", "must be above 0");
}

void ResourceBox::Display(const Resource& resource, int count) {
  const size_t shown = std::clamp(count, 0, BoxCapacity());
  while (items.size() > shown) {
    items.back()->Destroy();
    items.pop_back();
  }
  while (items.size() < shown) AddItem(resource);
}

void ResourceBox::AddItem(const Resource& resource) {
  const int index = static_cast<int>(items.size());
  Object& item = resource.modelTemplate.Instantiate(Owner());
  // In a box 5 wide, index 7 falls in column 2 of row 1, both counted from 0.
  item.SetLocalPosition(rootOffset + Vec3(LineOffset(index % xQuantity, xQuantity, xSize), 0,
                                          LineOffset(index / xQuantity, zQuantity, zSize)));
  item.SetLocalRotation(rotation);
  item.SetLocalScale(item.LocalScale() * scale);
  items.emplace_back(item);
}

void StorageModel::Display(const Resource& resource, int count) {
  for (const Ref<ResourceBox>& box : boxes) {
    box->Display(resource, count);
    // Seven units over three boxes of 4 pass on 7, 3 and -1. The loop does not stop early, because
    // later boxes must still clear items from a larger count; the box clamps the negative to 0.
    count -= box->BoxCapacity();
  }
}

}  // namespace Corvane::Tarnwick
