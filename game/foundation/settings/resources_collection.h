/*
 * Holds the game's resources as single fields and as lists, so that code can ask for a known one
 * by name or for any one by identifier. The fields, the keys and the tower parts are loaded;
 * OnLoaded then derives the other two lists from them. Lookups by identifier and Validate work on
 * the combined list, so both need OnLoaded to have run.
 */
#pragma once

#include "game/foundation/settings/resource.h"

namespace Corvane::Tarnwick {

/// Every resource of the game. No two share an identifier.
class ResourcesCollection : public Asset {
 public:
  const Resource* WoodResource() const { return woodResource; }
  const Resource* SteelResource() const { return steelResource; }
  const Resource* FoodResource() const { return foodResource; }
  const Resource* WaterResource() const { return waterResource; }
  const Resource* EggResource() const { return eggResource; }
  /// Wood, steel, food and water.
  const std::vector<const Resource*>& CommonResources() const { return commonResources; }
  const std::vector<const Resource*>& KeysResources() const { return keysResources; }
  const std::vector<const Resource*>& RadioTowerResources() const { return radioTowerResources; }

  /// Null when there is none.
  const Resource* GetResourceByID(std::string_view id) const { return FindByID(all, id); }

  void Validate() const override;

 private:
  void OnLoaded() override;

  const Resource* woodResource = nullptr;
  const Resource* steelResource = nullptr;
  const Resource* foodResource = nullptr;
  const Resource* waterResource = nullptr;
  const Resource* eggResource = nullptr;
  // Derived from the four fields above, and so absent from FIELDS.
  std::vector<const Resource*> commonResources;
  std::vector<const Resource*> keysResources;
  std::vector<const Resource*> radioTowerResources;
  // The egg first, then the common resources, the keys and the tower parts. A new resource field
  // has to be added in OnLoaded too, or GetResourceByID won't find it.
  std::vector<const Resource*> all;

  FIELDS(ResourcesCollection, (Asset),
         (woodResource, steelResource, foodResource, waterResource, eggResource),
         (keysResources, radioTowerResources));
};

}  // namespace Corvane::Tarnwick
