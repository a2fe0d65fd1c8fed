#include "engine/camera/rig_noise.h"

namespace Corvane {

Vec3 RigNoise::PositionOffset() const { return profile ? Sum(profile->position) : Vec3(0); }

Quat RigNoise::RotationOffset() const { return profile ? Euler(Sum(profile->rotation)) : kNoRotation; }

Vec3 RigNoise::Sum(const std::vector<NoiseProfile::Wave>& waves) const {
  // Rates with no common beat keep the axes out of step and the pattern from repeating.
  constexpr Vec3 kRates{1, 1.13f, 0.89f};
  constexpr Vec3 kOvertoneRates{2.31f, 1.73f, 2.09f};
  Vec3 sum(0);
  for (const NoiseProfile::Wave& wave : waves) {
    const float angle = 2 * kPi * wave.frequency * phase;
    sum += wave.amplitude * Lerp(glm::sin(kRates * angle), glm::sin(kOvertoneRates * angle), 0.3f);
  }
  return sum * amplitudeGain;
}

}  // namespace Corvane
