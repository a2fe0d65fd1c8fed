#pragma once

#include "engine/assets/template.h"
#include "engine/ui/sprite.h"
#include "game/foundation/identifiers/unique_id_asset.h"

namespace Corvane::Tarnwick {

/// A kind of thing that is gathered and stored: a material, the egg, a key or a tower part.
class Resource : public Asset {
 public:
  const std::string& ID() const { return id->Value(); }
  /// Shown to the player.
  const std::string& ResourceName() const { return AssetName(); }

  void Validate() const override { CheckField(weight > 0, "weight", "must be above 0"); }

  const UniqueIDAsset* id = nullptr;
  Template<> modelTemplate;
  /// Of one unit, in the measure of a backpack's capacity.
  int weight = 1;
  /// Storages of resources with a higher one are supplied first.
  int priority = 0;
  Sprite sprite;

  FIELDS(Resource, (Asset), (id, modelTemplate, sprite), (weight, priority));
};

}  // namespace Corvane::Tarnwick
