/*
 * Decodes UTF-8 and lays it out in one pass, letter by letter. A word that crosses the maximum
 * width is moved as a whole to a new line, so the start of the current word and the line's width
 * before it are kept along the way.
 */
#include "engine/ui/lettering/text_layout.h"

#include <algorithm>
#include <bit>
#include <span>
#include <utility>

#include "engine/ui/lettering/typeface.h"

namespace Corvane {
namespace {

/// Takes one character off the front. A malformed one becomes a question mark.
char32_t TakeCharacter(std::string_view& utf8) {
  const auto lead = static_cast<uint8_t>(utf8.front());
  utf8.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  // One leading 1 marks a continuation byte, which cannot start a character.
  if (length == 1 || length > 4) return U'?';

  char32_t code = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte stays in place and is read as the next character.
    if (utf8.empty() || (utf8.front() & 0xc0) != 0x80) return U'?';
    code = code << 6 | (utf8.front() & 0x3f);
    utf8.remove_prefix(1);
  }
  return code;
}

}  // namespace

void TextLayout::Arrange(std::string_view utf8, Typeface& face, float maxWidth) {
  letters.clear();
  lineWidths.assign(utf8.empty() ? 0 : 1, 0);
  float pen = 0;
  size_t wordStart = 0;
  float widthBeforeWord = 0;

  while (!utf8.empty()) {
    const char32_t code = TakeCharacter(utf8);
    if (code == U'\n' || code == U' ') {
      if (code == U'\n') lineWidths.push_back(0);
      pen = code == U'\n' ? 0 : pen + face.Advance(code);
      wordStart = letters.size();
      widthBeforeWord = lineWidths.back();
      continue;
    }

    letters.push_back({code, pen, static_cast<int>(lineWidths.size()) - 1});
    pen += face.Advance(code);
    // The first word of a line has nothing before it, so it overflows instead of moving.
    if (pen > maxWidth && widthBeforeWord > 0) {
      const float wordX = letters[wordStart].x;
      for (Letter& letter : std::span(letters).subspan(wordStart))
        letter = {letter.code, letter.x - wordX, letter.line + 1};
      // A word from 6 to 10.5 continues at 4.5 on the new line.
      pen -= wordX;
      lineWidths.back() = std::exchange(widthBeforeWord, 0);
      lineWidths.push_back(0);
    }
    // Set by letters only, so trailing spaces do not count in alignment.
    lineWidths.back() = pen;
  }
}

Vec2 TextLayout::Size() const {
  return lineWidths.empty() ? Vec2(0) : Vec2(std::ranges::max(lineWidths), lineWidths.size() * kLineHeight);
}

}  // namespace Corvane
