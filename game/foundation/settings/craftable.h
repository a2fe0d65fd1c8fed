#pragma once

#include "engine/ui/sprite.h"
#include "game/foundation/identifiers/unique_id_asset.h"

namespace Corvane::Tarnwick {

class ACraftable;
class CraftableLevel;
class Resource;

struct CraftRecipe {
  struct Entry {
    void Validate() const { CheckField(quantity > 0, "quantity", "must be above 0"); }

    const Resource* resource = nullptr;
    int quantity = 0;

    FIELDS(Entry, (), (resource, quantity), ());
  };

  void Validate() const;

  /// The level that must be crafted first, or null.
  const CraftableLevel* requirement = nullptr;
  /// No resource stands twice.
  std::vector<Entry> resources;
  int workAmount = 0;

  FIELDS(CraftRecipe, (), (workAmount), (requirement, resources));
};

/// One level of a craftable. It learns its owner and its index from the list it stands in. Two levels are
/// the same only if they are the same asset.
class CraftableLevel : public Asset {
 public:
  const ACraftable* Craftable() const { return craftable; }
  int LevelIndex() const { return levelIndex; }
  const CraftRecipe& GetCraftRecipe() const { return craftRecipe; }

  void Validate() const override;

 private:
  friend class ACraftable;

  const ACraftable* craftable = nullptr;
  int levelIndex = 0;
  CraftRecipe craftRecipe;

  FIELDS(CraftableLevel, (Asset), (craftRecipe), ());
};

/// Something the player crafts level by level: a base part, a tool or a dinosaur. It has at least one level.
class ACraftable : public Asset {
 public:
  const std::string& ID() const { return id->Value(); }
  const std::string& Name() const { return craftableName; }
  const Sprite& GetSprite() const { return sprite; }
  const std::string& Description() const { return description; }

  const std::vector<const CraftableLevel*>& Levels() const { return craftableLevels; }
  /// Throws when there is no such level.
  const CraftableLevel* GetLevel(int levelIndex) const { return craftableLevels.at(levelIndex); }
  /// Logs an error and gives the smallest `int` for a level of another craftable.
  int GetIndexLevel(const CraftableLevel* level) const;

  void Validate() const override;

 protected:
  void AdoptLevel(CraftableLevel& level);

 private:
  const UniqueIDAsset* id = nullptr;
  std::string craftableName;
  Sprite sprite;
  std::string description;
  std::vector<const CraftableLevel*> craftableLevels;

  FIELDS(ACraftable, (Asset), (id, craftableName, sprite), (description));
};

/// A craftable whose levels are all of the type `TLevel`.
template <class TLevel, class TBase = ACraftable>
class CraftableWithLevels : public TBase {
 public:
  using LevelType = TLevel;

  std::span<const TLevel* const> ConcreteLevels() const { return {levels.data(), levels.size()}; }
  /// `level` with its own type; null when it is null or belongs to another craftable.
  const TLevel* OwnLevel(const CraftableLevel* level) const {
    return level && level->Craftable() == this ? static_cast<const TLevel*>(level) : nullptr;
  }

 private:
  void OnLoaded() override {
    for (TLevel* level : levels) this->AdoptLevel(*level);
  }

  std::vector<TLevel*> levels;

  FIELDS(CraftableWithLevels, (TBase), (levels), ());
};

}  // namespace Corvane::Tarnwick
