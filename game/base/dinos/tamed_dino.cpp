/*
 * Moves a dinosaur by its UnitMovement and keeps the walk animation in step with it. Both speeds
 * are worked out from the last crafted level and the speed-up at each use, so nothing is cached
 * here when a level grows. Whatever needs a speed goes through CraftedLevel, which throws before
 * hatching; Level can be asked at any time after Init.
 */
#include "game/base/dinos/tamed_dino.h"

#include "engine/animation/animator.h"
#include "game/base/crafting/crafts_service.h"
#include "game/foundation/settings/craftable_dinos.h"
#include "game/pawns/boosters/speed_up.h"
#include "game/pawns/movement/unit_movement.h"

namespace Corvane::Tarnwick {

namespace {

constexpr std::string_view kIsWalking = "isWalking";
constexpr std::string_view kWalkingSpeed = "walkingSpeed";

}  // namespace

void ATamedDino::Init(CraftsService& crafts, SpeedUp& booster, AnimatorCallbacksService& callbacks) {
  craftsService = &crafts;
  speedUp = &booster;
  animatorCallbacksService = &callbacks;
}

void ATamedDino::OnEnable() { animatorCallbacksService->Subscribe(GetAnimator(), *this); }

void ATamedDino::OnDisable() { animatorCallbacksService->Unsubscribe(GetAnimator()); }

UnitMovement& ATamedDino::Movement() const { return Owner().Get<UnitMovement>(); }

Animator& ATamedDino::GetAnimator() const { return Owner().Get<Animator>(); }

const ACraftableDinoLevel* ATamedDino::Level() const {
  // The cast passes null through, so an uncrafted dinosaur gives null rather than an error.
  return dynamic_cast<const ACraftableDinoLevel*>(craftsService->GetLastCraftedLevel(craftableDino));
}

const ACraftableDinoLevel& ATamedDino::CraftedLevel() const {
  if (const ACraftableDinoLevel* level = Level()) return *level;
  throw std::logic_error(craftableDino->Name() + " has not hatched yet");
}

// Pitch and roll are dropped: a dinosaur heading 90 degrees on a slope of 10 gives 90 about the up
// axis.
Quat ATamedDino::YRotation() const { return AngleAxis(EulerAngles(Owner().Rotation()).y, kUp); }

float ATamedDino::WalkSpeed() const { return CraftedLevel().MovementSpeed() * speedUp->Factor(); }

void ATamedDino::UpdateMoveSpeed() {
  Movement().UpdateMoveSpeed(WalkSpeed());
  // On a path of its own it keeps the pace that it set out with, and so must its legs.
  if (IsMoving()) SetWalkAnimation(true);
}

void ATamedDino::SetWalkAnimation(bool walking) {
  GetAnimator().SetBool(kIsWalking, walking);
  // Set only for walking, so that stopping the legs needs no crafted level and cannot throw for
  // want of one.
  if (walking)
    GetAnimator().SetFloat(kWalkingSpeed, CraftedLevel().MovementAnimationSpeed() * speedUp->Factor());
}

float ATamedDino::Speed() const { return Movement().Speed(); }

bool ATamedDino::IsMoving() const { return Movement().IsMoving(); }

void ATamedDino::MoveTo(Vec3, MoveCallback) {
  throw std::logic_error("ATamedDino::MoveTo is not implemented: use MoveToRoutine");
}

Coroutine ATamedDino::MoveToRoutine(Vec3 destination) {
  // The legs stop with the walk's report, so also when this routine has been stopped.
  Movement().MoveTo(destination, [this](MovementReport) { SetWalkAnimation(false); });
  // Has to follow MoveTo, since the legs start only while IsMoving is true. If the walk is over
  // already, they stay still.
  UpdateMoveSpeed();
  // The wait holds a Ref and tests it first, so it ends when the dinosaur is gone.
  co_await WaitUntil([self = Ref<ATamedDino>(*this)] { return !self || !self->IsMoving(); });
}

void ATamedDino::StopMovement() { Movement().StopMovement(); }

void ATamedDino::RotateTo(Vec3 direction, float speedScale, RotateCallback callback) {
  Movement().RotateTo(direction, speedScale, std::move(callback));
}

Coroutine ATamedDino::RotateToRoutine(Vec3 direction, float speedScale) {
  return Movement().RotateToRoutine(direction, speedScale);
}

void ATamedDino::PlaceAt(Vec3 position) {
  StopMovement();
  SetWalkAnimation(false);
  // Movement is off while the position is set, and takes up again from the new place.
  Movement().SetActive(false);
  Owner().SetPosition(position);
  Movement().SetActive(true);
}

}  // namespace Corvane::Tarnwick
