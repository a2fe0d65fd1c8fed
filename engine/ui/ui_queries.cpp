/*
 * Lists the buttons and texts that are on show, with their labels and screen rectangles. Buttons
 * come from one TouchMap, which also tells whether something covers them; texts come straight from
 * the canvases, since they take no touches.
 */
#include "engine/ui/ui_queries.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/touch/touch_map.h"

namespace Corvane {
namespace {

bool IsLegible(const Text* text) {
  return text && text->IsRunning() && text->Alpha() > 0 && !text->GetText().empty();
}

bool HasLetter(const std::string& text) {
  // Any byte beyond ASCII counts as a letter, so "é" does. The unsigned type matters, as
  // std::isalpha() is undefined for negative values.
  return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0x80 || std::isalpha(byte); });
}

// Prefers words to numbers: "250" followed by "Buy" gives "Buy", while "250" alone gives "250".
// Texts of a button nested inside are left out.
std::string LabelOf(const Button& button) {
  std::string label;
  for (const Text* text : button.Owner().FindAllInChildren<Text>()) {
    if (!IsLegible(text) || text->Owner().FindInParents<Button>() != &button) continue;
    if (HasLetter(text->GetText())) return text->GetText();
    if (label.empty()) label = text->GetText();
  }
  return label;
}

/// Whether a finger can get at the list, or at the outermost one around it, to scroll it.
bool IsWithinReach(const ScrollView& list, const TouchMap& map) {
  // An inner list may itself be scrolled out of sight, so the outermost one decides.
  if (const auto* outer = list.Owner().Parent()->FindInParents<ScrollView>())
    return IsWithinReach(*outer, map);
  const ShownObject* hit = map.At(RectTransform::ScreenRectOf(list.Owner()).Center());
  return hit && hit->object->IsAtOrUnder(list.Owner());
}

}  // namespace

std::vector<ShownButton> ButtonsOnShow() {
  const TouchMap map;
  std::vector<ShownButton> buttons;
  for (const auto& [shown, rect] : map.Areas()) {
    if (!shown.button || &shown.button->Owner() != shown.object || !HasArea(rect)) continue;
    const bool isScrolledOut = shown.list && !shown.clip.Contains(rect.Center());
    const ShownObject* hit = map.At(rect.Center());
    // A button scrolled out of its list still counts if the list can be reached. Any other must be
    // what a touch at its centre would hit.
    if (isScrolledOut ? !IsWithinReach(*shown.list, map) : !hit || hit->button != shown.button) continue;
    buttons.push_back({shown.button, LabelOf(*shown.button), rect,
                       shown.interactable && shown.button->IsInteractable(), shown.list, isScrolledOut});
  }
  return buttons;
}

std::vector<ShownText> TextsOnShow() {
  std::vector<ShownText> texts;
  Canvases::Current().VisitShown([&](const ShownObject& shown) {
    Text* text = shown.object->Find<Text>();
    if (!IsLegible(text)) return;
    const Rect rect = RectTransform::ScreenRectOf(*shown.object);
    // A text that is partly clipped still counts.
    if (HasArea(Overlap(rect, shown.clip))) texts.push_back({text, rect});
  });
  return texts;
}

}  // namespace Corvane
