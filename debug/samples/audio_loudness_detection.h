#pragma once

#include <span>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace Corvane::Tarnwick {

/// A sound as its samples, from -1 to 1. It is only measured: the engine plays no sound.
class AudioClip : public Asset {
 public:
  float sampleRate = 1;  ///< Samples a second.
  std::vector<float> samples;

  FIELDS(AudioClip, (Asset), (sampleRate, samples), ());
};

/// Loudness is the mean size of the last `sampleWindow` samples, and 0 while there are fewer.
class AudioLoudnessDetection : public Component {
 public:
  /// 0 without a microphone, which the device reports in the log.
  float GetLoudnessFromMicrophone();
  float GetLoudnessFromAudioClip(size_t position, const AudioClip& clip) const;

  void Validate() const override { CheckField(sampleWindow >= 1, "sampleWindow", "must be at least 1"); }

 private:
  void Awake() override { recorded.resize(sampleWindow); }

  size_t sampleWindow = 64;

  std::vector<float> recorded;

  FIELDS(AudioLoudnessDetection, (Component), (), (sampleWindow));
};

}  // namespace Corvane::Tarnwick
