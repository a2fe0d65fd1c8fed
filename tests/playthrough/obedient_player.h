#pragma once

#include "tests/drive/players/player.h"

namespace Corvane::Tarnwick {

/// Does only what the tutorial asks: it taps the card, taps under the hand and crafts what the card names.
/// While that craft cannot be paid for it gathers, but never from a thing that opens the way to another. So
/// it gets no further than the card leads.
class ObedientPlayer : public APlayer {
 public:
  using APlayer::APlayer;

 private:
  void TakeTurn(const GameState& state) override;

  void TapUnderHand();
  void CraftOrGather(const GameState& state);
  void Gather(const GameState& state);
};

}  // namespace Corvane::Tarnwick
