#pragma once

#include <optional>
#include <string>

#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/lettering/text_layout.h"
#include "engine/ui/placement.h"

namespace Corvane {

/// UTF-8 text, wrapped to its rectangle and shrunk as far as `minSize` where it would not fit. It lets
/// touches through.
class Text : public Graphic, public ILayoutContent {
 public:
  /// The text as it stands in its rectangle.
  struct Fitted {
    TextLayout layout;
    float size = 0;
    bool overflows = false;
  };

  const std::string& GetText() const { return text; }
  void SetText(std::string_view value);

  const Font& GetFont() const { return font; }
  void SetFont(const Font& value);

  Align Alignment() const { return align; }
  const Fitted& Fit() const;
  /// Whether it runs out of its rectangle even at its smallest size.
  bool IsClipped() const { return Fit().overflows; }

  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;

  void Validate() const override { CheckField(size > 0 && minSize > 0, "size", "must be above 0"); }

 private:
  void OnChanged();
  /// Lays it out at that size, and returns the room that it takes.
  Vec2 Arrange(float fontSize, float width) const;

  std::string text;
  Font font;
  float size = 20;
  float minSize = 14;
  Align align = Align::Center;
  bool wrap = true;

  mutable Fitted fitted;
  mutable std::optional<Vec2> fittedRoom;

  FIELDS(Text, (Graphic), (), (text, font, size, minSize, align, wrap));
};

}  // namespace Corvane
