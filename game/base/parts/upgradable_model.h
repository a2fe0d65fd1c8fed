#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Corvane::Tarnwick {

/// Shows one of several objects, by level, or the empty plot before the first.
class UpgradableModel : public Component {
 public:
  void Hide();
  void SetLevel(int levelIndex);
  /// Null until a level has been set.
  Object* CurrentModel() const { return currentModel.Get(); }
  const std::vector<Ref<Object>>& Models() const { return models; }

 private:
  Ref<Object> emptyModel;
  std::vector<Ref<Object>> models;

  Ref<Object> currentModel;

  FIELDS(UpgradableModel, (Component), (models), (emptyModel));
};

}  // namespace Corvane::Tarnwick
