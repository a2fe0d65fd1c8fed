#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "tests/drive/game_state.h"

namespace Corvane::Tarnwick {

class AWorldObject;
class Pawn;

/// Watches a game from behind the scenes, once a second, and keeps the figures that its pace is judged by.
/// The player never sees it. Times are game seconds.
class Chronicle : public Component {
 public:
  /// The longest stretch for which something held.
  struct Spell {
    void Note(bool holds);

    double seconds = 0;
    double endedAt = 0;
    double lastBreak = 0;
  };

  /// It goes with the game scene, which must be running.
  static Chronicle& Begin();

  /// The figures, and a line for each craft and each zone.
  std::string Report() const;

  double firstCraftSeconds = 0;
  /// Nothing could be tapped, crafted, trained or sent.
  Spell nothingToDo;
  /// No craft was finished and no zone opened.
  Spell noMilestone;
  size_t mostLooseItems = 0;
  std::vector<std::string> stuckPawns;
  /// The tools that a pawn has carried, and the dinosaurs that have carried one.
  std::set<std::string> toolsCarried;
  std::set<std::string> ridden;
  /// The most that each storage has held, and those that have been full.
  std::map<std::string, int> mostStored;
  std::set<std::string> filled;
  /// That the farm raised and that were hauled away.
  int farmBatches = 0;
  /// Rewarded ads shown, and what was bought in the shop.
  int adsShown = 0;
  int purchases = 0;
  /// Levels of the level flow begun or ended, which the city never asks for.
  int levels = 0;

 private:
  struct Trail {
    Ref<Pawn> pawn;
    Vec3 position;
    int secondsBlocked = 0;
    int secondsRooted = 0;
  };

  void Update() override;
  void WatchProgress();
  void WatchPawns();
  void WatchBase();
  bool IsThereSomethingToDo() const;
  size_t CountLooseItems() const;
  template <class T>
  T& Get() const;

  double nextLookSeconds = 0;
  GameState last;
  std::vector<AWorldObject*> things;
  std::vector<Trail> trails;
  int pawnSeconds = 0;
  int idlePawnSeconds = 0;
  std::string timeline;
  bool wasFarmReady = false;
  Connections listening;

  FIELDS(Chronicle, (Component), (), ());
};

}  // namespace Corvane::Tarnwick
