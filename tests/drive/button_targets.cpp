/*
 * Gives each button on show a unique name and finds one by that name or by its label.
 */
#include "tests/drive/button_targets.h"

#include "tests/drive/namesakes.h"

namespace Corvane {

std::vector<ButtonTarget> ButtonTargets() {
  std::vector<ButtonTarget> targets;
  for (const ShownButton& shown : ButtonsOnShow()) targets.push_back({shown, shown.button->Owner().name});
  MakeNamesUnique(targets, [](const ButtonTarget& target) -> Object& { return target.button->Owner(); });
  return targets;
}

std::optional<ButtonTarget> FindButtonTarget(std::string_view nameOrLabel) {
  std::optional<ButtonTarget> labelled;
  for (const ButtonTarget& target : ButtonTargets()) {
    if (target.name == nameOrLabel) return target;
    // A later match replaces an earlier one only if it is enabled and the earlier is not.
    if (target.label == nameOrLabel && (!labelled || (target.enabled && !labelled->enabled)))
      labelled = target;
  }
  return labelled;
}

}  // namespace Corvane
