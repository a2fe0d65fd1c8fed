#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/bitmap.h"
#include "engine/ui/font.h"

namespace Corvane {

/// One font file. Measures are in multiples of the font size, so text is laid out alike at every scale.
class Typeface {
 public:
  static constexpr float kCapitalHeight = 0.72f;

  struct Glyph {
    Bitmap bitmap;   ///< White, with the shape in its alpha.
    Vec2Int corner;  ///< From the pen to the bitmap's bottom left, y up.
  };

  /// Throws when the file is missing or is no font.
  explicit Typeface(std::string_view file);
  ~Typeface();

  /// The engine's own, loaded on first use.
  static Typeface& Of(FontWeight weight);

  float Advance(char32_t code);
  /// All in pixels: thickened by `outline`, and with the pen `shift` to the right of a whole pixel.
  Glyph Rasterize(char32_t code, float size, float outline, float shift);

 private:
  struct Handles;

  std::unique_ptr<Handles> handles;
  std::unordered_map<char32_t, float> advances;
};

}  // namespace Corvane
