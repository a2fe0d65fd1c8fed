/*
 * Lays text out as rectangles, for letters five cells tall. `LayOutBlockLetters` fetches each
 * character's cells with `Glyph`, has `AddStrokes` cover them with rectangles at a running left
 * edge, and finally centres and scales the whole. Rows are counted from the top in the cells but y
 * points up in the result.
 */
#include "engine/render/models/block_letters.h"

#include <cctype>

namespace Corvane {
namespace {

constexpr int kRows = 5;

/// The cells of a glyph, row by row from the top.
std::string Glyph(char letter) {
  static const std::map<char, std::string_view> kGlyphs = {
      {'A', "### #.# ### #.# #.#"},
      {'B', "##. #.# ##. #.# ##."},
      {'C', "### #.. #.. #.. ###"},
      {'D', "##. #.# #.# #.# ##."},
      {'E', "### #.. ##. #.. ###"},
      {'F', "### #.. ##. #.. #.."},
      {'G', "#### #... #.## #..# ####"},
      {'H', "#.# #.# ### #.# #.#"},
      {'I', "### .#. .#. .#. ###"},
      {'J', "..# ..# ..# #.# ###"},
      {'K', "#.# #.# ##. #.# #.#"},
      {'L', "#.. #.. #.. #.. ###"},
      {'M', "#...# ##.## #.#.# #...# #...#"},
      {'N', "#..# ##.# #.## #..# #..#"},
      {'O', "### #.# #.# #.# ###"},
      {'P', "### #.# ### #.. #.."},
      {'Q', "###. #.#. #.#. #.#. ####"},
      {'R', "### #.# ##. #.# #.#"},
      {'S', "### #.. ### ..# ###"},
      {'T', "### .#. .#. .#. .#."},
      {'U', "#.# #.# #.# #.# ###"},
      {'V', "#.# #.# #.# #.# .#."},
      {'W', "#...# #...# #.#.# ##.## #...#"},
      {'X', "#.# #.# .#. #.# #.#"},
      {'Y', "#.# #.# ### .#. .#."},
      {'Z', "### ..# .#. #.. ###"},
      {'0', "### #.# #.# #.# ###"},
      {'1', ".#. ##. .#. .#. ###"},
      {'2', "### ..# ### #.. ###"},
      {'3', "### ..# .## ..# ###"},
      {'4', "#.# #.# ### ..# ..#"},
      {'5', "### #.. ##. ..# ##."},
      {'6', "### #.. ### #.# ###"},
      {'7', "### ..# ..# ..# ..#"},
      {'8', "### #.# ### #.# ###"},
      {'9', "### #.# ### ..# ###"},
      {'-', "... ... ### ... ..."},
      {'+', "... .#. ### .#. ..."},
      {'.', ". . . . #"},
      {':', ". # . # ."},
      {'!', "# # # . #"},
      {'?', "### ..# .## ... .#."},
      {'/', "..# ..# .#. #.. #.."},
      {'\'', "# # . . ."},
  };
  // Small letters share the capitals' glyphs. The cast matters because `toupper` is undefined for
  // negative values.
  const auto found = kGlyphs.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
  // A character without a glyph, such as a space, leaves two empty columns.
  std::string cells(found == kGlyphs.end() ? ".. .. .. .. .." : found->second);
  // The spaces only part the rows for reading. Without them the length is five times the width,
  // from which the callers work out the columns, so each glyph needs five equal rows.
  std::erase(cells, ' ');
  return cells;
}

/// Covers the filled cells with few rectangles: each grows to the right, then downwards.
void AddStrokes(std::string cells, int left, std::vector<Rect>& strokes) {
  const int columns = static_cast<int>(cells.size()) / kRows;
  // The first filled cell left is the top left of the next rectangle. Covered cells are blanked,
  // so the search ends. An L gives two: its whole left column, then the two cells that remain of
  // its foot.
  for (size_t start; (start = cells.find('#')) != std::string::npos;) {
    const int column = start % columns, row = start / columns;
    int width = 1, height = 0;
    while (column + width < columns && cells[start + width] == '#') ++width;
    const std::string filled(width, '#');
    while (row + height < kRows && cells.compare(start + height * columns, width, filled) == 0) {
      cells.replace(start + height++ * columns, width, width, '.');
    }
    // Turns rows from the top into heights from the bottom: the foot of an L, in row 4 with a
    // height of 1, spans y from 0 to 1.
    strokes.push_back({Vec2(left + column, kRows - row - height), Vec2(left + column + width, kRows - row)});
  }
}

}  // namespace

std::vector<Rect> LayOutBlockLetters(std::string_view text) {
  std::vector<Rect> strokes;
  int left = 0;
  for (const char letter : text) {
    const std::string cells = Glyph(letter);
    AddStrokes(cells, left, strokes);
    // The extra column is the gap between letters.
    left += static_cast<int>(cells.size()) / kRows + 1;
  }
  // Takes off the gap after the last letter: "HI" ends with `left` at 8 but is 7 wide, so its
  // centre is at 3.5.
  const Vec2 center = Vec2(left - 1, kRows) * 0.5f;
  // Dividing both axes by the rows makes the text one unit tall around the origin; "HI" comes out
  // 1.4 wide.
  for (Rect& stroke : strokes)
    stroke = {(stroke.min - center) / Vec2(kRows), (stroke.max - center) / Vec2(kRows)};
  return strokes;
}

}  // namespace Corvane
