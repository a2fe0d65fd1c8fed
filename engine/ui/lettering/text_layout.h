#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Corvane {

class Typeface;

/// A text broken into lines, measured in multiples of the font size. It is kept and reused for its memory.
struct TextLayout {
  static constexpr float kLineHeight = 1.2f;

  struct Letter {
    char32_t code;
    float x;  ///< From the start of its line.
    int line;
  };

  /// Breaks at newlines, and between words to stay within `maxWidth`. A word is never split.
  void Arrange(std::string_view utf8, Typeface& face, float maxWidth);
  Vec2 Size() const;

  std::vector<Letter> letters;  ///< Without the spaces.
  std::vector<float> lineWidths;
};

}  // namespace Corvane
