/*
 * Shows a set of resource amounts as rows, one for each resource, and builds them afresh on every
 * Show.
 */
#include "game/ui/widgets/resource_list.h"

#include "engine/scene/object.h"
#include "game/foundation/settings/resource.h"
#include "game/ui/widgets/resource_element.h"

namespace Corvane::Tarnwick {

void ResourceList::Show(const ResourceAmounts& amounts) {
  Clear();
  for (const auto& [resource, quantity] : amounts) RowOf(*resource).UpdateResource(quantity);
}

ResourceElement& ResourceList::RowOf(const Resource& resource) {
  // A resource not yet listed gets an empty Ref here, which the branch below fills. Rows are keyed
  // by the resource's address, not its name.
  Ref<ResourceElement>& row = rows[&resource];
  if (!row) {
    row = resourceTemplate.Instantiate(Owner());
    row->Owner().name = resource.ResourceName();
    row->Initialize(resource.sprite, 0);
  }
  return *row;
}

void ResourceList::Clear() {
  for (const auto& [resource, row] : rows) {
    // Hidden first, so that an old row is out of sight whenever its destruction takes effect.
    row->Owner().SetActive(false);
    row->Owner().Destroy();
  }
  rows.Clear();
}

}  // namespace Corvane::Tarnwick
