/*
 * Combines rules, stopping at the first one that settles the answer, and adds up the frame times
 * for `DelayRule`.
 */
#include "framework/core/tools/rules.h"

#include <algorithm>

#include "engine/scene/engine.h"

namespace Corvane::StateMachines {

bool AndRule::IsValid() const { return std::ranges::all_of(rules, &Rule::IsValid); }

bool OrRule::IsValid() const { return std::ranges::any_of(rules, &Rule::IsValid); }

void DelayRule::Update() { timer += Time::Delta(); }

}  // namespace Corvane::StateMachines
