#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace Corvane {

class Engine;

namespace Tarnwick {
class AWorldObject;
class DinoFlock;
class Resource;
class Zone;
}  // namespace Tarnwick

/// All that a player has and has yet to find, by item and then by place: `ledger["Wood"]["ground"]`. Zeros
/// are left out. It holds nothing that starts over, so a restart must leave it as it was.
using Ledger = std::map<std::string, std::map<std::string, int>>;

/// Draws up ledgers from the running objects, not from their save sections. A load on its way is booked where
/// it came from, a falling airdrop as landed, an obstacle that is opening as finished, and so is a flock
/// whose last corpse is decaying.
class Bookkeeper {
 public:
  /// Throws outside the game scene.
  Bookkeeper();

  Ledger Read();

 private:
  void BookCamp();
  void BookCrafts();
  void BookCity();
  void BookThing(const Tarnwick::AWorldObject& thing);
  void BookFlock(const Tarnwick::DinoFlock& flock);
  void BookPeople();
  void BookStory();
  void Book(const std::string& item, const std::string& place, int quantity);
  void Book(const Tarnwick::Resource* resource, const std::string& place, int quantity);

  std::vector<Ref<Tarnwick::Zone>> zones;
  std::vector<Ref<Tarnwick::AWorldObject>> things;
  Ledger ledger;
};

/// Writes `[ledger] [frame, ledger]` to standard error whenever the game is saved, before the file is
/// touched.
class SaveWitness {
 public:
  explicit SaveWitness(Engine&);

 private:
  Connection listening;
};

}  // namespace Corvane
