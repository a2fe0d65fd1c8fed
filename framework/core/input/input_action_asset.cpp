/*
 * Finds maps, actions and schemes by name, and translates the path of a binding into a control.
 * `Validate` checks the links between these parts, which refer to each other by plain strings.
 */
#include "framework/core/input/input_action_asset.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace Corvane {
namespace {

// Paths are compared exactly, case included, so "<Touchscreen>/Press" is found and
// "<Touchscreen>/press" is not.
constexpr std::pair<std::string_view, InputControl> kControlPaths[] = {
    {"<Pointer>/position", InputControl::PointerPosition},
    {"<Pointer>/press", InputControl::PointerPress},
    {"<Touchscreen>/Press", InputControl::TouchscreenPress},
    {"<Touchscreen>/touch0/position", InputControl::Touch0Position},
    {"<Touchscreen>/touch1/position", InputControl::Touch1Position},
    {"<Touchscreen>/touch1/press", InputControl::Touch1Press},
    {"<Mouse>/position", InputControl::MousePosition},
    {"<Mouse>/leftButton", InputControl::MouseLeftButton},
};

// The first element of that name wins. The result refers into the vector, so it lasts only as long
// as the element stays there.
template <class T>
const T& Named(const std::vector<T>& all, std::string_view name, std::string_view kind) {
  const auto found = std::ranges::find(all, name, &T::name);
  if (found == all.end()) throw std::out_of_range(fmt::format("There is no {} {}", kind, name));
  return *found;
}

}  // namespace

std::optional<InputControl> InputActionAsset::Binding::Control() const {
  for (const auto& [controlPath, control] : kControlPaths) {
    if (controlPath == path) return control;
  }
  return std::nullopt;
}

const InputActionAsset::Action& InputActionAsset::Map::FindAction(std::string_view actionName) const {
  return Named(actions, actionName, "input action");
}

const InputActionAsset::Map& InputActionAsset::FindMap(std::string_view name) const {
  return Named(maps, name, "action map");
}

const InputActionAsset::ControlScheme& InputActionAsset::FindControlScheme(std::string_view name) const {
  return Named(controlSchemes, name, "control scheme");
}

void InputActionAsset::Validate() const {
  for (const Map& map : maps) {
    for (const Binding& binding : map.bindings) {
      // Only actions of the same map count. One that is missing counts 0 and one listed twice
      // counts 2, and neither passes, so `FindAction` has a single answer for a bound name.
      CheckField(std::ranges::count(map.actions, binding.action, &Action::name) == 1, "maps",
                 "must list the bound action " + binding.action + " once");
      for (const std::string& group : binding.groups) {
        // Schemes may share a binding group, so more than one match passes. A binding without
        // groups has nothing to check.
        CheckField(std::ranges::count(controlSchemes, group, &ControlScheme::bindingGroup) > 0,
                   "controlSchemes", "lacks the binding group " + group);
      }
    }
  }
}

}  // namespace Corvane
