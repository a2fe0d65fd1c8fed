#pragma once

#include "engine/particles/emitter.h"

namespace Corvane {

class DrawList;

/// Where an effect's object stood.
struct EmitterPlace {
  Vec3 position;
  Quat rotation = kNoRotation;
  float scale = 1;
};

/// The whole life of one particle, which follows from its seed.
class Particle {
 public:
  Particle(const Emitter& emitter, Seed seed, const EmitterPlace& place);

  /// Draws nothing once it is dead.
  void Draw(float ageSeconds, DrawList& list) const;

 private:
  /// Separates the random choices of one particle.
  enum Choice { Life, Angle, Bearing, Box, Radius, Speed, Size, Tint, Attitude, SpinAxis, Spin };

  Vec3 PositionAt(float ageSeconds) const;
  /// `ageSeconds`, or the earlier moment at which it landed.
  float FlownSeconds(float ageSeconds) const;
  Quat RotationAt(float flownSeconds, const DrawList& list) const;
  Color ColorAt(float shareOfLife) const;

  const Emitter& emitter;
  Seed seed;
  EmitterPlace place;
  Vec3 heading;  ///< In the object's space.
};

}  // namespace Corvane
