/*
 * Measures loudness as the mean absolute sample, over a fresh microphone reading or a stretch of a
 * clip.
 */
#include "debug/samples/audio_loudness_detection.h"

#include "engine/platform/device.h"
#include "engine/platform/platform.h"

namespace Corvane::Tarnwick {
namespace {

float Loudness(std::span<const float> samples) {
  float sum = 0;
  for (const float sample : samples) sum += std::abs(sample);
  return sum / static_cast<float>(samples.size());
}

}  // namespace

float AudioLoudnessDetection::GetLoudnessFromMicrophone() {
  return Platform::Current().Device().ReadMicrophone(recorded) ? Loudness(recorded) : 0;
}

float AudioLoudnessDetection::GetLoudnessFromAudioClip(size_t position, const AudioClip& clip) const {
  if (position < sampleWindow || position > clip.samples.size()) return 0;
  // The check above keeps both cuts in range. With a window of 64, position 100 measures samples
  // 36 to 99.
  return Loudness(std::span(clip.samples).first(position).last(sampleWindow));
}

}  // namespace Corvane::Tarnwick
