#pragma once

#include "engine/ui/text.h"
#include "game/ui/game_ui.h"
#include "tests/game/base/camp_test.h"

namespace Corvane::Tarnwick {

/// The shipped game, looked at through its interface.
class InterfaceTest : public CampTest {
 protected:
  static std::optional<ButtonTarget> ButtonNamed(std::string_view name) { return FindButtonTarget(name); }
  static bool IsEnabled(std::string_view name) { return ButtonNamed(name).value().enabled; }

  /// The texts on show at or under a path from the interface's root.
  static std::vector<std::string> TextsOf(std::string_view path) {
    const Object* root = Get<GameUI>().Owner().FindChild(path);
    std::vector<std::string> texts;
    for (const ShownText& shown : TextsOnShow()) {
      if (root && shown.text->Owner().IsAtOrUnder(*root)) texts.push_back(shown.text->GetText());
    }
    return texts;
  }

  static void SetStock(const std::string& resource, int quantity) {
    StorageOf(resource).Add(quantity - StorageOf(resource).Quantity());
  }
};

}  // namespace Corvane::Tarnwick
