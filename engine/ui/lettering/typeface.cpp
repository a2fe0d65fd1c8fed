/*
 * Loads font files with FreeType, measures advances and renders single letters to white bitmaps
 * with the shape in alpha. Advances come from unscaled font units and are remembered; bitmaps are
 * made anew at each call. Both use the one face in Handles, whose size and loaded letter change
 * with every rasterising.
 */
#include "engine/ui/lettering/typeface.h"

#include <cmath>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "engine/assets/resources.h"

namespace Corvane {
namespace {

struct Typefaces {
  explicit Typefaces(Engine&) {}

  Typeface bold{"Manrope-Bold.ttf"};
  Typeface extraBold{"Manrope-ExtraBold.ttf"};
};

/// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

Typeface::Glyph ToGlyph(const FT_BitmapGlyphRec& rendered) {
  const FT_Bitmap& coverage = rendered.bitmap;
  const Vec2Int size(coverage.width, coverage.rows);
  Bitmap bitmap{size, std::vector<uint8_t>(size.x * size.y * 4, 255)};
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x)
      bitmap.pixels[(y * size.x + x) * 4 + 3] = coverage.buffer[y * coverage.pitch + x];
  }
  // FreeType gives the top row's height above the baseline: 14 with 18 rows puts the bottom at -4.
  return {std::move(bitmap), {rendered.left, rendered.top - size.y}};
}

}  // namespace

struct Typeface::Handles {
  ~Handles() {
    // The stroker goes before the library that it came from. The library frees the face itself.
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }

  // FreeType reads the face from these bytes without copying them, so they must live as long as it
  // does.
  std::string contents;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
};

Typeface::Typeface(std::string_view file) : handles(std::make_unique<Handles>()) {
  auto& [contents, library, face, stroker] = *handles;
  contents = Resources::Current().ReadFile(file);
  const auto* bytes = reinterpret_cast<const FT_Byte*>(contents.data());
  if (FT_Init_FreeType(&library) || FT_Stroker_New(library, &stroker) ||
      FT_New_Memory_Face(library, bytes, std::ssize(contents), 0, &face)) {
    // The handles are a finished member by now, so throwing still releases what was opened.
    throw std::runtime_error(fmt::format("Cannot read the font {}", file));
  }
}

Typeface::~Typeface() = default;

Typeface& Typeface::Of(FontWeight weight) {
  auto& faces = Engine::Current().Get<Typefaces>();
  return weight == FontWeight::Bold ? faces.bold : faces.extraBold;
}

float Typeface::Advance(char32_t code) {
  const auto [known, isNew] = advances.try_emplace(code);
  if (isNew) {
    FT_Fixed units = 0;
    FT_Get_Advance(handles->face, FT_Get_Char_Index(handles->face, code), FT_LOAD_NO_SCALE, &units);
    known->second = static_cast<float>(units) / handles->face->units_per_EM;
  }
  return known->second;
}

Typeface::Glyph Typeface::Rasterize(char32_t code, float size, float outline, float shift) {
  const FT_Face face = handles->face;
  // With no resolution given FreeType assumes 72 dpi, where a point is a pixel. Hinting would bend
  // shapes away from the unscaled advances.
  if (FT_Set_Char_Size(face, 0, Fixed(size), 0, 0) || FT_Load_Char(face, code, FT_LOAD_NO_HINTING)) return {};
  FT_Outline_Translate(&face->glyph->outline, Fixed(shift), 0);

  FT_Glyph shape = nullptr;
  if (FT_Get_Glyph(face->glyph, &shape)) return {};
  if (outline > 0) {
    FT_Stroker_Set(handles->stroker, Fixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The outer border alone is a filled, thicker letter, not a hollow contour.
    FT_Glyph_StrokeBorder(&shape, handles->stroker, /*inside=*/false, /*destroy=*/true);
  }
  const bool failed = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true);
  Glyph glyph = failed ? Glyph{} : ToGlyph(*reinterpret_cast<FT_BitmapGlyph>(shape));
  // On failure this is still the outline, otherwise the bitmap, whose pixels have been copied by
  // now.
  FT_Done_Glyph(shape);
  return glyph;
}

}  // namespace Corvane
