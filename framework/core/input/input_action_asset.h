#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace Corvane {

/// What a binding's path names. The pointer is the first finger, and the mouse also counts as one.
enum class InputControl {
  PointerPosition,
  PointerPress,
  TouchscreenPress,
  Touch0Position,
  Touch1Position,
  Touch1Press,
  MousePosition,
  MouseLeftButton,
};

enum class InputActionType { Value, Button };
ENUM_NAMES(InputActionType, Value, Button);

/// When a button is performed: as it goes down, or as it comes up again.
enum class InputInteraction { Press, Tap };
ENUM_NAMES(InputInteraction, Press, Tap);

/// Says which controls drive which named actions.
class InputActionAsset : public Asset {
 public:
  struct Action {
    std::string name;
    InputActionType type = InputActionType::Button;
    InputInteraction interaction = InputInteraction::Press;

    FIELDS(Action, (), (name, type), (interaction));
  };

  struct Binding {
    /// None for a path that names no control, which `Validate` refuses.
    std::optional<InputControl> Control() const;
    void Validate() const { CheckField(Control().has_value(), "path", "names no control"); }

    std::string action;
    std::string path;
    /// The binding groups of the schemes that it belongs to.
    std::vector<std::string> groups;

    FIELDS(Binding, (), (action, path, groups), ());
  };

  struct Map {
    /// Throws when there is none.
    const Action& FindAction(std::string_view actionName) const;

    std::string name;
    std::vector<Action> actions;
    std::vector<Binding> bindings;

    FIELDS(Map, (), (name, actions, bindings), ());
  };

  struct ControlScheme {
    std::string name;
    std::string bindingGroup;
    std::vector<std::string> devices;

    FIELDS(ControlScheme, (), (name, bindingGroup, devices), ());
  };

  /// Both throw when there is none.
  const Map& FindMap(std::string_view name) const;
  const ControlScheme& FindControlScheme(std::string_view name) const;

  void Validate() const override;

 private:
  std::vector<Map> maps;
  std::vector<ControlScheme> controlSchemes;

  FIELDS(InputActionAsset, (Asset), (maps, controlSchemes), ());
};

}  // namespace Corvane
