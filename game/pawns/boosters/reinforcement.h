#pragma once

#include "game/pawns/boosters/booster.h"

namespace Corvane::Tarnwick {

class Pawn;

/// Brings pawns who work for a while and then walk off. It stands beside the `PawnsService`.
class Reinforcement : public ABooster {
 public:
  enum class EState { Unavailable, Absent, Present, Leaving };

  EState State() const { return state; }

  void SetAvailable(bool available, bool free) override;
  void Buy() override;
  /// Pawns of an earlier summons who are still at work stay as long as the new ones.
  void Summon();

  Event<> SummonedEvent;
  Event<> StartLeavingEvent;
  Event<> WithdrawedEvent;

 private:
  void OnTimeUp() override;
  void OnPawnLeft(Pawn& pawn);

  EState state = EState::Unavailable;
  /// Those who have not been told to leave yet.
  std::vector<Ref<Pawn>> summoned;
  int leavingCount = 0;

  FIELDS(Reinforcement, (ABooster), (), ());
};

}  // namespace Corvane::Tarnwick
