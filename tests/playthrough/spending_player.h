#pragma once

#include "tests/drive/players/steady_player.h"

namespace Corvane::Tarnwick {

/// A steady player who also takes what ads and wallets offer: boosters, airdrops, doubled expeditions, and
/// something from the shop every few minutes.
class SpendingPlayer : public SteadyPlayer {
 public:
  using SteadyPlayer::SteadyPlayer;

  /// How often each button was pressed and its ad, if any, watched to the end.
  const std::map<std::string, int>& Rewards() const { return rewards; }

 private:
  void TakeTurn(const GameState& state) override;
  void ClaimHaul() override;

  void Shop();
  void HailAirplane();
  /// Presses the button, if it is on show, and sits through the ad that may follow.
  void Take(const std::string& button);

  std::map<std::string, int> rewards;
  size_t shopVisits = 0;
};

}  // namespace Corvane::Tarnwick
