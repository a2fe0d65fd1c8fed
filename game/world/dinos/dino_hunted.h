/*
 * Declares a dinosaur that is hunted as a whole, with the points, work and animations that a pawn
 * needs for it.
 */
#pragma once

#include "game/world/objects/container.h"
#include "game/world/parts/animation.h"

namespace Corvane::Tarnwick {

/// A single huntable dinosaur. No command hunts it yet.
class DinoHunted : public AUnlockable<> {
 public:
  std::unique_ptr<Interaction> GetInteraction() override;
  OutlineColor GetColor() const override;

  // The work of unlocking serves as the work of the hunt.
  WorkReceiver& HuntWork() const { return UnlockWork(); }
  // The open lock is the record of a finished hunt; there is no separate flag.
  bool WasHunted() const { return IsOpen(); }
  Vec3 AttackPoint() const { return pawnAttackPoint->Position(); }
  Vec3 HarvestPoint() const { return pawnHarvestPoint->Position(); }
  Promise<Resource> ResourceInfo() const { return {dropResource, dropQuantity}; }
  const Ref<IAnimation>& DeathAnimation() const { return deathAnimation; }
  const Ref<IAnimation>& DecayAnimation() const { return decayAnimation; }

  // Ends the taps from here on, until `ApplyHunt` clears the flag and the open lock takes over.
  void StartHunt() { interactedWith = true; }
  void ApplyHunt();
  void EnableHarvestUI() { ShowWorkProgress(); }
  // Only starts the decay, which goes on after this returns.
  void RemoveCorpse() { StartRoutine(DecayRoutine()); }

  void Validate() const override { CheckField(dropQuantity >= 1, "dropQuantity", "must be at least 1"); }

 private:
  void CreateTask() override;
  Coroutine DecayRoutine();

  const Resource* dropResource = nullptr;
  int dropQuantity = 1;
  Ref<Object> pawnAttackPoint;
  Ref<Object> pawnHarvestPoint;
  Ref<IAnimation> deathAnimation;
  Ref<IAnimation> decayAnimation;

  // True from `StartHunt` until `ApplyHunt`.
  bool interactedWith = false;

  FIELDS(DinoHunted, (AUnlockable),
         (dropResource, pawnAttackPoint, pawnHarvestPoint, deathAnimation, decayAnimation), (dropQuantity));
};

}  // namespace Corvane::Tarnwick
