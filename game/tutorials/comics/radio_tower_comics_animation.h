#pragma once

#include "engine/scene/component.h"

namespace Corvane {
class ParticleEffect;
}  // namespace Corvane

namespace Corvane::Tarnwick {

class Base;
class ComicSetup;
class ComicsService;
class Operator;
class RadioTower;

/// The ending: the finished tower sends its call, and the last comic plays. A game that was closed before
/// the end of that comic plays it all again at its next start.
class RadioTowerComicsAnimation : public Component {
 public:
  void Init(Base& base, ComicsService& service, Operator& director);

  /// Whether the player has seen the ending.
  bool HasEnded() const;
  /// Does nothing while it plays.
  void Play();

 private:
  void OnEnable() override;
  void Start() override { PlayIfDue(); }
  void PlayIfDue();
  Coroutine AnimationRoutine();

  const ComicSetup* comicSetup = nullptr;
  Ref<ParticleEffect> wavesVFX;
  float antennaShakeForce = 0;
  int antennaShakeVibrato = 0;
  // Seconds.
  float postCameraMotionDelay = 0;
  float antennaShakeDuration = 0;
  float vfxDelay = 0;
  float comicsDelay = 0;

  ComicsService* comicsService = nullptr;
  Operator* cameraOperator = nullptr;
  RadioTower* radioTower = nullptr;
  RoutineHandle animation;

  FIELDS(RadioTowerComicsAnimation, (Component),
         (comicSetup, wavesVFX, antennaShakeForce, antennaShakeVibrato, postCameraMotionDelay,
          antennaShakeDuration, vfxDelay, comicsDelay),
         ());
};

}  // namespace Corvane::Tarnwick
