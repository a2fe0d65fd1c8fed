#pragma once

#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "game/foundation/settings/resource_amounts.h"

namespace Corvane::Tarnwick {

class ResourceElement;

/// Keeps one `ResourceElement` for each of some resources under its object, in the order they were added.
class ResourceList : public Component {
 public:
  using Rows = OrderedMap<const Resource*, Ref<ResourceElement>>;

  /// Replaces all the rows.
  void Show(const ResourceAmounts& amounts);
  /// Adds the row if there is none yet.
  ResourceElement& RowOf(const Resource& resource);
  const Rows& GetRows() const { return rows; }
  void Clear();

 private:
  Template<ResourceElement> resourceTemplate;

  Rows rows;

  FIELDS(ResourceList, (Component), (resourceTemplate), ());
};

}  // namespace Corvane::Tarnwick
