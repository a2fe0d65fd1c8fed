#pragma once

#include "game/foundation/levels/level.h"

namespace Corvane::Tarnwick {

struct PrepareLevel {
  Level level;
};

struct LevelReadyToStart {
  Level level;
};

struct LevelStarted {};

/// Subscribing to it gives each of the three signals below.
struct ILevelEnding {};
struct LevelCompleting : ILevelEnding {};
struct LevelFailing : ILevelEnding {};
struct LevelRestarting : ILevelEnding {};

/// Subscribing to it gives each of the two signals below.
struct ILevelEnded {};
struct LevelCompleted : ILevelEnded {};
struct LevelFailed : ILevelEnded {};

struct SwitchingToHome {};
struct SwitchingToGame {};
struct SwitchToSettings {};
struct SkippingHome {};

}  // namespace Corvane::Tarnwick
