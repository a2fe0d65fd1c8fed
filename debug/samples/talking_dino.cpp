/*
 * Animates parts from sound: each frame the loudness is scaled, cut off below a threshold and used
 * to pick a target rotation between a minimum and a maximum. BonePuppet separately copies its
 * children's rotations into a model's pose.
 */
#include "debug/samples/talking_dino.h"

#include "debug/samples/audio_loudness_detection.h"
#include "engine/input/input.h"

namespace Corvane::Tarnwick {
namespace {

Quat NormalizedMix(Quat from, Quat to, float t) {
  // A quaternion and its negative are the same rotation; flipping the sign makes the mix take the
  // shorter way.
  if (glm::dot(from, to) < 0) to = -to;
  return glm::normalize(glm::lerp(from, to, Clamp01(t)));
}

}  // namespace

void TalkingDino::Update() {
  float loudness =
      (useMicrophone ? detector->GetLoudnessFromMicrophone() : ClipLoudness()) * loudnessSensibility;
  // The threshold applies after scaling. With the defaults, 0.01 becomes 0.15 and counts as
  // silence, while 0.05 becomes 0.75.
  if (loudness < threshold) loudness = 0;
  Turn(*head, headMinRotation, headMaxRotation, loudness);
  Turn(*jaw, jawMinRotation, jawMaxRotation, loudness);
}

float TalkingDino::ClipLoudness() {
  if (Input::Current().WasPressed("Space")) clipStartRealSeconds = Time::RealNow();
  if (!clipStartRealSeconds) return 0;
  const double position = (Time::RealNow() - *clipStartRealSeconds) * clip->sampleRate;
  return detector->GetLoudnessFromAudioClip(static_cast<size_t>(position), *clip);
}

void TalkingDino::Turn(Object& part, Quat min, Quat max, float loudness) const {
  part.SetLocalRotation(NormalizedMix(part.LocalRotation(), NormalizedMix(min, max, loudness), smoothness));
}

void BonePuppet::WritePose(const Skeleton& skeleton, Pose& pose) {
  for (const auto& child : Owner().Children()) {
    if (const std::optional<int> bone = skeleton.Find(child->name))
      pose.bones[*bone].rotation = child->LocalRotation();
  }
}

}  // namespace Corvane::Tarnwick
