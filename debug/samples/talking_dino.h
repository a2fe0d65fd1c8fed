#pragma once

#include <optional>

#include "engine/render/model_renderer.h"
#include "engine/scene/object.h"

namespace Corvane::Tarnwick {

class AudioClip;
class AudioLoudnessDetection;

/// Turns a head and a jaw with the loudness of the microphone, or else of a clip that Space starts.
class TalkingDino : public Component {
 public:
  void Validate() const override {
    CheckField(useMicrophone || clip, "clip", "is required without the microphone");
  }

 private:
  void Update() override;
  float ClipLoudness();
  void Turn(Object& part, Quat min, Quat max, float loudness) const;

  Ref<AudioLoudnessDetection> detector;
  bool useMicrophone = true;
  const AudioClip* clip = nullptr;
  float loudnessSensibility = 15;
  float threshold = 0.3f;
  /// The share of the way to its target that a part turns in a frame.
  float smoothness = 0.1f;
  Ref<Object> head;
  Quat headMinRotation = kNoRotation;
  Quat headMaxRotation = kNoRotation;
  Ref<Object> jaw;
  Quat jawMinRotation = kNoRotation;
  Quat jawMaxRotation = kNoRotation;

  std::optional<double> clipStartRealSeconds;

  FIELDS(TalkingDino, (Component), (detector, head, headMaxRotation, jaw, jawMaxRotation),
         (useMicrophone, clip, loudnessSensibility, threshold, smoothness, headMinRotation, jawMinRotation));
};

/// Turns each bone of the model on its object as the child of that name is turned.
class BonePuppet : public Component, public PoseSource {
  void Awake() override { Owner().Get<ModelRenderer>().SetPoseSource(this); }
  void WritePose(const Skeleton& skeleton, Pose& pose) override;

  FIELDS(BonePuppet, (Component), (), ());
};

}  // namespace Corvane::Tarnwick
