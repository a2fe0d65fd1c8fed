/*
 * Joins a pawn's movement, equipment, inventory, animations, skin and mount. Routine walks and
 * turns go to the ridden dinosaur if there is one, and otherwise to the pawn's own movement.
 * RefreshPose sets the animation flags again from the current state after a change of skin, load,
 * mount or speed-up. Init must run before OnEnable, which subscribes to the speed-up, and
 * PutOnSkin before the pawn mounts, because the hop moves the skin's object.
 */
#include "game/pawns/pawn.h"

#include "engine/particles/particle_effect.h"
#include "engine/scene/engine.h"
#include "engine/tween/tweens.h"
#include "game/base/dinos/tamed_dino.h"
#include "game/foundation/settings/craftable_dinos.h"
#include "game/foundation/settings/pawn_skins.h"
#include "game/pawns/body/equipment.h"
#include "game/pawns/body/inventory.h"
#include "game/pawns/body/pawn_animations.h"
#include "game/pawns/boosters/speed_up.h"
#include "game/pawns/movement/unit_movement.h"
#include "game/pawns/pawn_brain.h"
#include "game/pawns/pawns_service.h"

namespace Corvane::Tarnwick {
namespace {

/// How far, as a share, a pawn's speed may stray for the rest of a walk during which the speed-up changes.
constexpr float kSpeedUpSpread = 0.1f;

}  // namespace

void Pawn::Init(PawnsService& pawns, const PawnStatsService& stats, const PawnsStatsSettings& settings,
                const PawnSkinsFactory& factory) {
  speedUp = pawns.GetSpeedUp();
  statsService = &stats;
  statsSettings = &settings;
  skinsFactory = &factory;
}

void Pawn::Awake() {
  brain = Owner().Get<PawnBrain>();
  movement = Owner().Get<UnitMovement>();
  inventory = Owner().Get<Inventory>();
  equipment = Owner().Get<Equipment>();

  // Tied to the walk itself and not to a routine, which may be stopped half way.
  whileAlive += movement->MovementFinish.Subscribe([this] { animations->SetRunAnimation(false, 1); });
  whileAlive += inventory->LoadChangedEvent.Subscribe(this, &Pawn::RefreshPose);
}

void Pawn::OnEnable() {
  whileEnabled += speedUp->EnabledEvent.Subscribe(this, &Pawn::OnSpeedUpChanged);
  whileEnabled += speedUp->DisabledEvent.Subscribe(this, &Pawn::OnSpeedUpChanged);
}

float Pawn::Speed() const { return movement->Speed(); }

bool Pawn::IsMoving() const { return movement->IsMoving(); }

void Pawn::MoveTo(Vec3 destination, MoveCallback callback) {
  animations->SetRunAnimation(true, 1);
  movement->MoveTo(destination, std::move(callback));
}

Coroutine Pawn::MoveToRoutine(Vec3 destination) {
  if (mountedDino) {
    co_await mountedDino->MoveToRoutine(destination);
    co_return;
  }
  // Read anew for each walk, which also replaces the random speed left by OnSpeedUpChanged. A
  // speed of 3 with an offset of 0.2 gives a walk at 3.2.
  const PawnStats::Stat move = Stats().Move();
  animations->SetRunAnimation(true, move.animationScale);
  movement->UpdateMoveSpeed(move.speed + moveSpeedOffset);
  co_await movement->MoveToRoutine(destination);
}

void Pawn::StopMovement() { Legs().StopMovement(); }

void Pawn::RotateTo(Vec3 direction, float speedScale, RotateCallback callback) {
  movement->RotateTo(direction, speedScale, std::move(callback));
}

Coroutine Pawn::RotateToRoutine(Vec3 direction, float speedScale) {
  return Legs().RotateToRoutine(direction, speedScale);
}

IMovement& Pawn::Legs() const {
  if (mountedDino) return *mountedDino;
  return *movement;
}

void Pawn::PutOnSkin(const Settings::PawnSkin* newSkin) {
  skin = newSkin;
  // Rebuilt for the new grade before RefreshPose and OnSpeedUpChanged ask for Stats.
  pawnStats.emplace(skin->grade, *statsSettings, *statsService, *speedUp);

  if (skinObject) skinObject->Destroy();
  const Pawns::PawnSkin& body = skinsFactory->Create(*skin, Owner());
  skinObject = body.Owner();
  // The slots, the inventory root and the animator belong to the body, so they must be found again
  // after the old one is destroyed.
  equipment->FindInstruments(body.InstrumentSlots());
  inventory->FindInventoryRoot(body.InventoryRoot());
  animations->FindAnimator(body.GetAnimator());

  RefreshPose();
  // The events tell only of changes, so a skin put on while the speed-up is running has to catch
  // up with it here.
  if (speedUp->Enabled()) OnSpeedUpChanged();
}

void Pawn::RefreshPose() {
  // IsMoving asks only the pawn's own movement, which does no walking in the saddle, so a rider
  // sits and does not run.
  animations->SetRunAnimation(IsMoving(), Stats().Move().animationScale);
  animations->SetSittingAnimation(IsMountDino());
  animations->SetCarryingAnimation(inventory->IsLoaded());
}

void Pawn::OnSpeedUpChanged() {
  if (speedUp->Enabled()) {
    speedUpVFX->Play();
  } else {
    speedUpVFX->Stop();
  }
  if (mountedDino) mountedDino->UpdateMoveSpeed();
  // Each pawn draws its own factor between 0.9 and 1.1, so a stat of 4 gives a speed between 3.6
  // and 4.4. This also reaches a walk already under way.
  movement->UpdateMoveSpeed(Stats().Move().speed * Random().Range(1 - kSpeedUpSpread, 1 + kSpeedUpSpread));
  RefreshPose();
}

void Pawn::EnableAI(bool newborn) { brain->Enable(newborn); }

void Pawn::Leave(std::function<void()> onLeft) { brain->StartLeaving(std::move(onLeft)); }

bool Pawn::IsMountDino() const { return static_cast<bool>(mountedDino); }

ATamedDino* Pawn::MountedDino() const { return mountedDino.Get(); }

bool Pawn::IsMountWithDino(const ACraftable* craftableDino) const {
  // False on foot, even when the argument is null.
  return mountedDino && mountedDino->CraftableDino() == craftableDino;
}

void Pawn::MountDino(ATamedDino& dino) {
  // Taken before the pawn is moved to the saddle, as the hop starts from here.
  const Vec3 origin = Position();
  mountedDino = dino;
  movement->SetActive(false);
  // The parent and the scale are saved before the saddle becomes the parent, and UnmountDino puts
  // them back.
  parentOnFoot = Owner().Parent();
  scaleOnFoot = Owner().LocalScale();

  Owner().SetParentInPlace(dino.SaddleRoot());
  Owner().SetLocalPosition(Vec3(0));
  Owner().SetLocalRotation(kNoRotation);
  HopFrom(origin);
  RefreshPose();
}

void Pawn::UnmountDino() {
  // Requires a mounted dinosaur. The member is emptied first so that RefreshPose sees a pawn on
  // foot, and the local reference still gives the place to step down to.
  const Ref<ATamedDino> dino = std::exchange(mountedDino, nullptr);
  const Vec3 origin = Position();
  Owner().SetParent(*parentOnFoot);
  Owner().SetPosition(dino->StirrupsPosition());
  Owner().SetRotation(dino->YRotation());
  Owner().SetLocalScale(scaleOnFoot);

  // The agent comes back on only when the pawn stands at the stirrups, so it does not start from
  // the saddle.
  movement->SetActive(true);
  HopFrom(origin);
  RefreshPose();
}

// Moves only the visible body: the pawn itself is already at its new place, and the body catches
// up in an arc. The local position is (offset + up * 4ht) * (1 - t), which is the offset at t = 0
// and zero at t = 1. With an offset of 2 along x and a height of 1, t = 0.5 gives 1 along x and 1
// up, the top of the arc.
void Pawn::HopFrom(Vec3 origin) {
  Object& body = *skinObject;
  body.SetPosition(origin);
  // The offset is read after SetPosition and in local space, so the hop still lands on the pawn if
  // the saddle moves. Easing is linear because the formula already shapes the arc.
  Tweens::Custom(body, hopSeconds, [&body, offset = body.LocalPosition(), height = hopHeight] {
    return Motion{[&body, offset, height](float t) {
      body.SetLocalPosition((offset + kUp * (4 * height * t)) * (1 - t));
    }};
  }).SetEase(Ease::Linear);
}

}  // namespace Corvane::Tarnwick
