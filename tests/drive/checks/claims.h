#pragma once

#include <string>
#include <vector>

namespace Corvane {

class Engine;

/// Quits the game, which ends every command, and lists what is still claimed or on loan and so had no owner.
/// Such a claim never goes away, so one call at the end answers for the whole run.
std::vector<std::string> QuitAndListClaims(Engine& engine);

}  // namespace Corvane
