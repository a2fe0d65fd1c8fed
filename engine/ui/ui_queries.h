#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

/// What a player can see of the interface, for those who play it by program. Rectangles are screen pixels, y
/// up.
namespace Corvane {

struct ShownButton {
  Ref<Button> button;
  std::string label;  ///< The first text on show under it that has a letter, or else the first.
  Rect rect;
  bool enabled = false;
  Ref<ScrollView> list;  ///< The one that it is in, if any.
  bool isScrolledOut = false;
};

struct ShownText {
  Ref<Text> text;
  Rect rect;
};

/// In drawing order, those whose middle nothing covers, and those that their list could bring into view.
std::vector<ShownButton> ButtonsOnShow();
/// In drawing order, those that are not empty, faded out, off the screen or scrolled out.
std::vector<ShownText> TextsOnShow();

}  // namespace Corvane
