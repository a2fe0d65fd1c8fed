#pragma once

#include "engine/core/rng.h"
#include "tests/drive/players/player.h"

namespace Corvane {

/// Pays the tutorial no heed, and taps and spends at random. Its seed also settles its habits: one such
/// player taps all it sees, another hoards, a third gives every scrap of food to the gym.
class WaywardPlayer : public APlayer {
 public:
  /// The chance of each move in a turn.
  struct Habits {
    float tapping;
    float crafting;
    float hatching;
    float training;
    float travelling;
  };

  WaywardPlayer(Driver& driver, uint64_t seed);
  WaywardPlayer(Driver& driver, uint64_t seed, const Habits& habits)
      : APlayer(driver), rng(seed), habits(habits) {}

 private:
  void TakeTurn(const GameState& state) override;
  bool Fancies(float chance) { return rng.Value() < chance; }
  template <class T>
  const T& AnyOf(const std::vector<T>& choices) {
    return choices[rng.Range(0, static_cast<int>(choices.size()))];
  }

  Rng rng;
  Habits habits;
};

}  // namespace Corvane
