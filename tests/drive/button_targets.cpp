#include "tests/drive/button_targets.h"

#include <map>

namespace Corvane {
namespace {

/// Puts `prefix(target, number)` in front of every name that several share, numbering those from 1.
template <class Prefix>
void QualifyNamesakes(std::vector<ButtonTarget>& targets, Prefix prefix) {
  std::map<std::string, std::vector<ButtonTarget*>> byName;
  for (ButtonTarget& target : targets) byName[target.name].push_back(&target);
  for (const auto& [name, namesakes] : byName) {
    if (namesakes.size() < 2) continue;
    int number = 0;
    for (ButtonTarget* target : namesakes)
      target->name = fmt::format("{}/{}", prefix(*target, ++number), name);
  }
}

}  // namespace

std::vector<ButtonTarget> ButtonTargets() {
  std::vector<ButtonTarget> targets;
  for (const ShownButton& shown : ButtonsOnShow()) targets.push_back({shown, shown.button->Owner().name});
  QualifyNamesakes(targets, [](const ButtonTarget& target, int) {
    const Object* parent = target.button->Owner().Parent();
    return parent ? parent->name : "";
  });
  QualifyNamesakes(targets, [](const ButtonTarget&, int number) { return number; });
  return targets;
}

std::optional<ButtonTarget> FindButtonTarget(std::string_view nameOrLabel) {
  std::optional<ButtonTarget> labelled;
  for (const ButtonTarget& target : ButtonTargets()) {
    if (target.name == nameOrLabel) return target;
    if (target.label == nameOrLabel && (!labelled || (target.enabled && !labelled->enabled)))
      labelled = target;
  }
  return labelled;
}

}  // namespace Corvane
