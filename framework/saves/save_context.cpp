#include "framework/saves/save_context.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Corvane::Saves {

void SaveContext::ApplyBehaviour(SaveBehaviour behaviour, SaveBlockingContext context) {
  if (behaviour == SaveBehaviour::SaveDisabled) return blockers.push_back(context);

  const auto blocker = std::ranges::find(blockers, context);
  if (blocker == blockers.end()) {
    return Log::Error("trying to remove {} blocking context when it wasn't blocking!", EnumName(context));
  }
  blockers.erase(blocker);
}

}  // namespace Corvane::Saves
