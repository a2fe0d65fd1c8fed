/*
 * Plays the ending once the radio tower is finished: the camera travels to the tower and rests
 * there, the antenna shakes, the waves play and the comic starts. Whether it is due rests on the
 * comics save, so nothing is stored here.
 */
#include "game/tutorials/comics/radio_tower_comics_animation.h"

#include "engine/particles/particle_effect.h"
#include "engine/tween/tweens.h"
#include "game/base/base.h"
#include "game/base/tower/radio_tower.h"
#include "game/foundation/cameras/operator.h"
#include "game/tutorials/comics/comics_service.h"

namespace Corvane::Tarnwick {

void RadioTowerComicsAnimation::Init(Base& base, ComicsService& service, Operator& director) {
  radioTower = &base.GetRadioTower();
  comicsService = &service;
  cameraOperator = &director;
}

bool RadioTowerComicsAnimation::HasEnded() const { return comicsService->IsComicFinished(comicSetup); }

void RadioTowerComicsAnimation::OnEnable() {
  whileEnabled += radioTower->LevelCraftedEvent.Subscribe(this, &RadioTowerComicsAnimation::PlayIfDue);
}

// Runs on every crafted level and also at start, where it catches a tower that was completed
// earlier.
void RadioTowerComicsAnimation::PlayIfDue() {
  if (radioTower->IsFinished() && !HasEnded()) Play();
}

void RadioTowerComicsAnimation::Play() {
  if (!animation.IsRunning()) animation = StartRoutine(AnimationRoutine());
}

Coroutine RadioTowerComicsAnimation::AnimationRoutine() {
  co_await cameraOperator->MoveCameraTo(radioTower->TowerCenter().Position()).LockControl().WaitUntilFinish();
  co_await cameraOperator->LockCamera(postCameraMotionDelay).LockControl().WaitUntilFinish();
  // The comic's delay counts from the waves, not from the start of the shake: with `vfxDelay` 1
  // and `comicsDelay` 2, the waves play at 1 second and the comic starts at 3.
  co_await Sequence(*this)
      .Append(Tweens::ShakeScale(radioTower->AntennaBody(), Vec3(antennaShakeForce), antennaShakeDuration,
                                 antennaShakeVibrato))
      .InsertCallback(vfxDelay, [this] { wavesVFX->Play(); })
      .InsertCallback(vfxDelay + comicsDelay, [this] { comicsService->StartComic(comicSetup); });
}

}  // namespace Corvane::Tarnwick
