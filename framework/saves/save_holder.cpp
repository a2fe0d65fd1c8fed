#include "framework/saves/save_holder.h"

namespace Corvane::Saves {

void SaveHolder::SetSave(std::shared_ptr<const SaveData> save) {
  if (slot.IsDone()) throw std::logic_error("The previous save has not been retrieved");
  const auto filled = std::exchange(isAwaited, false) ? std::exchange(slot, {}) : slot;
  filled.Complete(std::move(save));
}

Future<std::shared_ptr<const SaveData>> SaveHolder::RetrieveAsync() {
  isAwaited = !slot.IsDone();
  return isAwaited ? slot : std::exchange(slot, {});
}

}  // namespace Corvane::Saves
