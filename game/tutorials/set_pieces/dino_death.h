#pragma once

#include "game/foundation/animation/animator_callbacks.h"
#include "game/tutorials/set_pieces/set_piece.h"

namespace Corvane::Tarnwick {

/// Tells a dinosaur's animator to die, and waits until it has left its death state. It only dies once.
class DinoDeath : public ASetPiece, public IAnimatorCallbacksReceiver {
 public:
  void Init(AnimatorCallbacksService& service) { callbacksService = &service; }

  Coroutine PlayRoutine() override;
  void OnStateEnter(int, const std::string&) override {}
  void OnStateExit(int animationHash, const std::string& animationKey) override;

 private:
  static constexpr std::string_view kStateName = "Death";
  static constexpr std::string_view kBoolName = "ShouldDie";

  void OnEnable() override;
  void OnDisable() override;

  Ref<Animator> animator;

  AnimatorCallbacksService* callbacksService = nullptr;
  bool isFinished = false;

  FIELDS(DinoDeath, (ASetPiece), (animator), ());
};

}  // namespace Corvane::Tarnwick
