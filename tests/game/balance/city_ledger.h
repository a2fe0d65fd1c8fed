#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace Corvane::Tarnwick {

class CraftableLevel;
class World;

/// Units, by the resource's name.
using Goods = std::map<std::string, int>;
using Levels = std::vector<const CraftableLevel*>;

/// What each thing in the city holds and what it waits for, from which follows all that a set of tools
/// yields.
class CityLedger {
 public:
  struct Haul {
    Goods goods;
    /// The things that stay shut.
    std::vector<std::string> left;
  };

  explicit CityLedger(const World& world);

  /// Whether something in the city waits for that level.
  bool IsAskedFor(const CraftableLevel* level) const;
  /// The keys that it takes on the way are not among the goods.
  Haul HaulWith(const Levels& crafted) const;

 private:
  struct Entry {
    const Object* thing = nullptr;
    Levels needs;
    /// Its zone's gate, its building, its guard and the piles that hide it.
    std::vector<const Object*> after;
    std::string key;
    Goods loot;
  };

  static void ReadNeeds(Entry& entry);
  static void ReadLoot(Entry& entry);

  std::vector<Entry> entries;
};

}  // namespace Corvane::Tarnwick
