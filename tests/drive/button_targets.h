#pragma once

#include <optional>

#include "engine/ui/ui_queries.h"

namespace Corvane {

struct ButtonTarget : ShownButton {
  /// Its object's name. Namesakes are told apart by what is put in front: "Tent/Craft", then "2/Row/Craft".
  std::string name;
};

/// The buttons on show that nothing covers, rows scrolled out of their list included, each under a name of
/// its own.
std::vector<ButtonTarget> ButtonTargets();

/// By name, or else by label; of several with one label, the first that is enabled.
std::optional<ButtonTarget> FindButtonTarget(std::string_view nameOrLabel);

}  // namespace Corvane
