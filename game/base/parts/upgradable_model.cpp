/*
 * Activates the object of one level and deactivates the others. `SetLevel` throws on an index
 * without a model, and `Hide` leaves `currentModel` as it was.
 */
#include "game/base/parts/upgradable_model.h"

namespace Corvane::Tarnwick {

void UpgradableModel::Hide() {
  for (const Ref<Object>& model : models) model->SetActive(false);
  if (emptyModel) emptyModel->SetActive(true);
}

void UpgradableModel::SetLevel(int levelIndex) {
  currentModel = models.at(levelIndex);
  for (const Ref<Object>& model : models) model->SetActive(model == currentModel);
  if (emptyModel) emptyModel->SetActive(false);
}

}  // namespace Corvane::Tarnwick
