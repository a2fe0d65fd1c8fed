/*
 * Picks the foremost rig each step, blends towards its shot and writes the result to the camera.
 * The blended shot is kept without noise, so that shaking never feeds into a later blend.
 */
#include "engine/camera/camera_brain.h"

#include "engine/camera/camera.h"
#include "engine/camera/rig_noise.h"
#include "engine/scene/roster.h"

namespace Corvane {
namespace {

RigCamera* Foremost() {
  RigCamera* foremost = nullptr;
  for (RigCamera* candidate : Roster<RigCamera>::All()) {
    // Equal priority replaces the candidate, so the later in the roster wins.
    if (!foremost || candidate->priority >= foremost->priority) foremost = candidate;
  }
  return foremost;
}

Shot Blend(const Shot& from, const Shot& to, float t) {
  return {Lerp(from.position, to.position, t), glm::slerp(from.rotation, to.rotation, t),
          Lerp(from.orthographicSize, to.orthographicSize, t)};
}

}  // namespace

void CameraBrain::OnEnable() {
  whileEnabled += Engine::Current().During(Phase::Cameras, [this] { Step(Time::Delta()); });
}

void CameraBrain::Step(float seconds) {
  if (RigCamera* foremost = Foremost(); foremost != live.Get()) {
    live = foremost;
    // With nothing shown yet there is nothing to blend from, so the first rig cuts in. A change
    // during a blend starts from the blended view.
    blendSecondsLeft = shown ? blendSeconds : 0;
    blendStart = shown.value_or(Shot());
  }
  blendSecondsLeft = live ? std::max(blendSecondsLeft - seconds, 0.0f) : 0;
  if (!live) return;

  shown = live->Aim();
  // The weight is that of the old view: with 0.25 of 1 second left it is about 0.16.
  if (IsBlending()) shown = Blend(*shown, blendStart, glm::smoothstep(0.0f, blendSeconds, blendSecondsLeft));
  Show(*shown, seconds);
}

void CameraBrain::Show(Shot shot, float seconds) {
  if (auto* noise = live->Owner().Find<RigNoise>(); noise && noise->IsRunning()) {
    noise->Advance(seconds);
    shot.position += shot.rotation * noise->PositionOffset();
    shot.rotation *= noise->RotationOffset();
  }
  Owner().SetPosition(shot.position);
  Owner().SetRotation(shot.rotation);
  Owner().Get<Camera>().orthographicSize = shot.orthographicSize;
}

}  // namespace Corvane
