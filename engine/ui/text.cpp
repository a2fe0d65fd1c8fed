/*
 * Fits text to its rectangle on demand and keeps the result until the room, the text or the font's
 * weight changes. Measuring for a parent's layout shares the same buffer, so it discards that
 * result.
 */
#include "engine/ui/text.h"

#include <limits>

#include "engine/ui/lettering/typeface.h"
#include "engine/ui/rect_transform.h"

namespace Corvane {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// Keeps rounding from breaking a line in a rectangle that was made to fit it.
constexpr float kSlack = 0.05f;

}  // namespace

void Text::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  OnChanged();
}

void Text::SetFont(const Font& value) {
  if (std::exchange(font, value).weight != font.weight) OnChanged();
}

void Text::OnChanged() {
  fittedRoom.reset();
  if (auto* rect = Owner().Find<RectTransform>()) rect->OnContentChanged();
}

const Text::Fitted& Text::Fit() const {
  const Vec2 room = RectTransform::LocalRectOf(Owner()).Size();
  if (fittedRoom == room) return fitted;
  // Goes down a unit at a time: from 20 with a minimum of 14 it tries 20, 19 and so on to 14,
  // where it stays even if the text overflows.
  for (fitted.size = size;; fitted.size = std::max(fitted.size - 1, minSize)) {
    const Vec2 taken = Arrange(fitted.size, room.x);
    fitted.overflows = taken.x > room.x + kSlack || taken.y > room.y + kSlack;
    if (!fitted.overflows || fitted.size <= minSize) break;
  }
  // Set after the loop, because Arrange() clears it.
  fittedRoom = room;
  return fitted;
}

float Text::PreferredWidth() const { return Arrange(size, kUnlimited).x; }

float Text::PreferredHeight(float width) const { return Arrange(size, width).y; }

Vec2 Text::Arrange(float fontSize, float width) const {
  fittedRoom.reset();
  // The layout counts in font sizes: 200 units at size 20 are about 10.
  fitted.layout.Arrange(text, Typeface::Of(font.weight), wrap ? (width + kSlack) / fontSize : kUnlimited);
  return fitted.layout.Size() * fontSize;
}

}  // namespace Corvane
