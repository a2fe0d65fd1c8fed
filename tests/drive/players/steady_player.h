#pragma once

#include "tests/drive/players/player.h"

namespace Corvane {

/// Does what the tutorial's card says, and otherwise what is sensible: it keeps its pawns in work without
/// burying them in loot, crafts what helps most, trains with spare food and keeps the expedition on the road.
/// It watches no rewarded ad and buys nothing.
class SteadyPlayer : public APlayer {
 public:
  using APlayer::APlayer;

 protected:
  void TakeTurn(const GameState& state) override;

 private:
  void WatchStocks(const GameState& state);
  void Craft(const GameState& state);
  std::string ChooseCraft(const Names& affordable, const GameState& state) const;
  void Train(const GameState& state);
  /// True when that led to an order.
  bool FollowCard(const GameState& state);
  void Scavenge(const GameState& state);
  bool OrderLoot(const ObjectTarget& thing, const GameState& state);
  bool AreHandsFree(const GameState& state) const;

  std::map<std::string, GameState::Stock> stocks;
  /// A guess at what has been ordered and has not arrived yet, since loose items are no targets.
  int unitsOnTheWay = 0;
  /// When something last arrived, or was ordered or crafted.
  double lastStirSeconds = 0;
  bool haveStocksGrown = false;
  std::string lastNode;
  /// The tutorial's node whose card leads to a craft window.
  std::string craftingNode;
  size_t trainings = 0;
};

}  // namespace Corvane
