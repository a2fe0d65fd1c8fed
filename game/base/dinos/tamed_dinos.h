#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/base/dinos/tamed_dino.h"

namespace Corvane {
class ParticleEffect;
}

namespace Corvane::Tarnwick {

/// Clears thickets.
class TamedIguanodon : public ATamedDino {
 public:
  void SetScavengeAnimation(bool working);
  void PlaceAt(Vec3 position) override;

 private:
  Ref<ParticleEffect> scavengingVFX;

  FIELDS(TamedIguanodon, (ATamedDino), (scavengingVFX), ());
};

/// One whose animator has an "Attack" state that reports its end.
class AAttackingDino : public ATamedDino {
 public:
  /// Ends when the blow has been struck.
  virtual Coroutine PlayAttackAnimation();
  void OnStateExit(int animationHash, const std::string& animationKey) override;

 private:
  bool attackAnimationFinished = false;

  FIELDS(AAttackingDino, (ATamedDino), (), ());
};

/// Breaks a pile open with one blow.
class TamedTriceratops : public AAttackingDino {
  FIELDS(TamedTriceratops, (AAttackingDino), (), ());
};

/// Fights raptors.
class TamedPachycephalosaur : public AAttackingDino {
 public:
  /// Of one blow.
  float Damage() const;
  Coroutine PlayAttackAnimation() override;

 private:
  Ref<ParticleEffect> impactVFX;

  FIELDS(TamedPachycephalosaur, (AAttackingDino), (impactVFX), ());
};

/// Goes on expeditions. The `Outline` and the `Collider` beside it are on while one is on offer.
class TamedParasaurolophus : public ATamedDino {
 public:
  void SetOutline(bool shown);
  void SetRaycast(bool tappable);
  void ReceiveRaycast() { RaycastHitEvent.Raise(); }

  /// Follows waypoints as `Tweens::Path` takes them, also off the navigation mesh, at the speed it has now.
  Coroutine StartMovement(std::vector<Vec3> waypoints);
  void PlaceAt(Vec3 position) override;

  Event<> RaycastHitEvent;

 private:
  Tween journey;

  FIELDS(TamedParasaurolophus, (ATamedDino), (), ());
};

}  // namespace Corvane::Tarnwick
