#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Corvane {

/// How a camera trembles: a sum of waves along and about its own axes.
class NoiseProfile : public Asset {
 public:
  struct Wave {
    Vec3 amplitude;
    float frequency = 1;  ///< Swings a second.

    FIELDS(Wave, (), (amplitude, frequency), ());
  };

  std::vector<Wave> position;  ///< In metres.
  std::vector<Wave> rotation;  ///< In degrees.

  FIELDS(NoiseProfile, (Asset), (), (position, rotation));
};

/// Shakes the view of the `RigCamera` beside it.
class RigNoise : public Component {
 public:
  void Advance(float seconds) { phase += seconds * frequencyGain; }
  Vec3 PositionOffset() const;
  Quat RotationOffset() const;

  const NoiseProfile* profile = nullptr;
  float amplitudeGain = 0;
  float frequencyGain = 0;

 private:
  Vec3 Sum(const std::vector<NoiseProfile::Wave>& waves) const;

  /// Accumulated, so that a changing frequency makes no jump.
  float phase = 0;

  FIELDS(RigNoise, (Component), (), (profile, amplitudeGain, frequencyGain));
};

}  // namespace Corvane
