#pragma once

#include <algorithm>
#include <vector>

#include "engine/assets/asset.h"
#include "game/foundation/identifiers/id_provider.h"

namespace Corvane::Tarnwick {

/// The identifier under which saves know a settings asset. Once shipped, it never changes.
class UniqueIDAsset : public Asset, public IIdProvider {
 public:
  const std::string& Value() const override { return id; }
  void Validate() const override { CheckField(!id.empty(), "id", "must not be empty"); }

 private:
  std::string id;

  FIELDS(UniqueIDAsset, (Asset), (id), ());
};

/// The first of `assets` whose `ID()` is `id`, or null.
template <class T>
const T* FindByID(const std::vector<const T*>& assets, std::string_view id) {
  const auto found = std::ranges::find_if(assets, [&](const T* asset) { return asset->ID() == id; });
  return found == assets.end() ? nullptr : *found;
}

/// For `Validate`: fails when `find`, asked for the identifier of one of `assets`, gives another asset.
template <class T, class Find>
void CheckIDsAreUnique(const std::vector<const T*>& assets, std::string_view field, Find find) {
  for (const T* asset : assets) {
    CheckField(find(asset->ID()) == asset, field, asset->AssetPath() + " repeats the id " + asset->ID());
  }
}

}  // namespace Corvane::Tarnwick
