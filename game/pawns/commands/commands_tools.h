#pragma once

#include <functional>

#include "engine/scene/coroutine.h"
#include "game/pawns/stats/pawn_stats.h"
#include "game/world/parts/promise.h"

namespace Corvane::Tarnwick {

class Pawn;
class WorkReceiver;

/// The ways of working on a claimed vacancy. Each ends when the job is complete or gone, and switches off
/// what it switched on, also when it is stopped.
namespace CommandsTools {

inline constexpr float kWorkIntervalSeconds = 0.1f;
/// How far from a pile or a shelf its contents fall.
inline constexpr float kSpillMetres = 0.8f;

/// Adds `workSpeed * interval` at once, and again after each `interval` seconds.
Coroutine WorkRoutine(Promise<WorkReceiver> claim, float workSpeed, float interval);
Coroutine AnimatedWorkRoutine(Promise<WorkReceiver> claim, std::function<void(bool, float)> animationSwitcher,
                              float workSpeed, float animationScale);

Coroutine HandWork(Ref<Pawn> pawn, Promise<WorkReceiver> claim, PawnStats::Stat stat = {});
/// With the instrument that the pawn holds, and its chips or sparks.
Coroutine InstrumentWork(Ref<Pawn> pawn, Promise<WorkReceiver> claim, PawnStats::Stat stat);
/// Hand work, with a warning, for a target that asks for an instrument which has no stat for it.
Coroutine MismatchedWork(Ref<Pawn> pawn, Promise<WorkReceiver> claim);

/// How many units fit a limit of `weight`; one at least, or a heavy resource would never move.
int UnitsWithin(int weight, const Resource* resource);

}  // namespace CommandsTools

}  // namespace Corvane::Tarnwick
