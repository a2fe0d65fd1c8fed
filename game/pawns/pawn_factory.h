#pragma once

#include "engine/scene/object.h"

namespace Corvane::Tarnwick {

class Pawn;
class PawnsSettings;

/// Makes pawns without a skin, each a little faster or slower than the one before.
class PawnFactory {
 public:
  void Init(const PawnsSettings& pawnsSettings) { settings = &pawnsSettings; }

  Pawn& Create(Vec3 position, Quat rotation, Object& parent);

 private:
  static constexpr int kPhaseCount = 3;
  static constexpr float kSpeedOffsetStep = 0.3f;

  const PawnsSettings* settings = nullptr;
  int phase = 0;
};

}  // namespace Corvane::Tarnwick
