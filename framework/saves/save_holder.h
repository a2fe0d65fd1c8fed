#pragma once

#include <memory>

#include "engine/core/future.h"

namespace Corvane::Saves {

class SaveData;

/// Hands each save over once, from whoever reads it to whoever applies it. Either may come first.
class SaveHolder {
 public:
  /// Throws while the save before it has not been retrieved.
  void SetSave(std::shared_ptr<const SaveData> save);
  Future<std::shared_ptr<const SaveData>> RetrieveAsync();

 private:
  Future<std::shared_ptr<const SaveData>> slot;
  bool isAwaited = false;
};

}  // namespace Corvane::Saves
