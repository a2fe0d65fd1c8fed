/*
 * Runs timed work on a claimed vacancy while an animation or effect plays. The hand and instrument
 * variants pick a pose and go through `WorkInPose` to `AnimatedWorkRoutine`, which loops in
 * `WorkRoutine`. Poses and effects are undone by `Reservation` objects in the coroutine frames, so
 * they end on completion as well as when a routine is stopped.
 */
#include "game/pawns/commands/commands_tools.h"

#include "game/foundation/settings/resource.h"
#include "game/pawns/body/equipment.h"
#include "game/pawns/body/pawn_animations.h"
#include "game/pawns/pawn.h"
#include "game/pawns/reservations/reservation.h"
#include "game/world/parts/work_receiver.h"

namespace Corvane::Tarnwick::CommandsTools {
namespace {

Coroutine WorkInPose(const Pawn& pawn, void (PawnAnimations::*pose)(bool, float), Promise<WorkReceiver> claim,
                     PawnStats::Stat stat) {
  // Holds a `Ref` and tests it, because the switch-off may run after the pawn's animations are
  // gone.
  const auto switcher = [animations = Ref<PawnAnimations>(pawn.Animations()), pose](bool state, float scale) {
    if (animations) std::invoke(pose, *animations, state, scale);
  };
  return AnimatedWorkRoutine(std::move(claim), switcher, stat.speed, stat.animationScale);
}

}  // namespace

Coroutine WorkRoutine(Promise<WorkReceiver> claim, float workSpeed, float interval) {
  const Ref<WorkReceiver>& work = claim.Key();
  while (work) {
    work->AddWork(claim, workSpeed * interval);
    // Testing before the wait spares a finished job one idle interval.
    if (work->IsComplete()) break;
    co_await WaitSeconds(interval);
  }
}

Coroutine AnimatedWorkRoutine(Promise<WorkReceiver> claim, std::function<void(bool, float)> animationSwitcher,
                              float workSpeed, float animationScale) {
  animationSwitcher(true, animationScale);
  const Reservation animation([&] { animationSwitcher(false, animationScale); });
  co_await WorkRoutine(claim, workSpeed, kWorkIntervalSeconds);
}

Coroutine HandWork(Ref<Pawn> pawn, Promise<WorkReceiver> claim, PawnStats::Stat stat) {
  return WorkInPose(*pawn, &PawnAnimations::SetLootingAnimation, std::move(claim), stat);
}

Coroutine InstrumentWork(Ref<Pawn> pawn, Promise<WorkReceiver> claim, PawnStats::Stat stat) {
  Pawns::InstrumentSlot& slot = pawn->GetEquipment().ActiveSlot();
  slot.ShowVFX();
  const Reservation effect(slot, [&slot] { slot.HideVFX(); });
  co_await WorkInPose(*pawn, &PawnAnimations::SetGrinderAnimation, claim, stat);
}

Coroutine MismatchedWork(Ref<Pawn> pawn, Promise<WorkReceiver> claim) {
  Log::Warning("There is no instrument-stat match. Please fix the object's instrument");
  return HandWork(std::move(pawn), std::move(claim));
}

// With a limit of 10 and units of 4 this gives 2; with a limit of 3 the division gives 0, which is
// raised to 1. The resource's weight must not be 0.
int UnitsWithin(int weight, const Resource* resource) { return std::max(weight / resource->weight, 1); }

}  // namespace Corvane::Tarnwick::CommandsTools
