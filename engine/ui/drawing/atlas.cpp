/*
 * Copies bitmaps into shared pages, multiplying colours by alpha on the way, and returns where
 * each one landed. Shelves are stacked down a page and filled from left to right; each write is
 * recorded in the page's `written` list.
 */
#include "engine/ui/drawing/atlas.h"

namespace Corvane {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLargestShared = 600;
/// Clear pixels around each bitmap, so that filtering picks up nothing of its neighbours.
constexpr int kGap = 1;
constexpr int kShelfStep = 16;

}  // namespace

Atlas::Slot Atlas::Add(const Bitmap& bitmap) {
  if (bitmap.pixels.empty()) return {};
  if (std::max(bitmap.size.x, bitmap.size.y) > kLargestShared)
    return Write(bitmap, AddPage(bitmap.size), {0, 0});

  // A bitmap of 30 by 30 takes 32 by 32, with its corner one pixel in from the shelf's.
  const Vec2Int room = bitmap.size + 2 * kGap;
  Shelf& shelf = ShelfFor(room);
  const Vec2Int corner = shelf.next + kGap;
  shelf.next.x += room.x;
  return Write(bitmap, shelf.page, corner);
}

int64_t Atlas::PixelCount() const {
  int64_t count = 0;
  for (const AtlasPage& page : pages) count += page.bitmap.size.x * page.bitmap.size.y;
  return count;
}

void Atlas::Clear() {
  pages.clear();
  shelves.clear();
}

int Atlas::AddPage(Vec2Int size) {
  static int64_t lastId = 0;
  pages.push_back({++lastId, {size, std::vector<uint8_t>(size.x * size.y * 4)}});
  return static_cast<int>(pages.size()) - 1;
}

Atlas::Shelf& Atlas::ShelfFor(Vec2Int size) {
  // Rounding up to steps of 16 lets bitmaps of similar height share a shelf: 33 becomes 48, while
  // 32 stays.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves) {
    if (shelf.height == height && shelf.next.x + size.x <= kPageSide) return shelf;
  }
  // Only the newest shelf can have free space below it. With no shelf yet, `top` is the page's
  // full height, which forces a new page.
  const int top = shelves.empty() ? kPageSide : shelves.back().next.y + shelves.back().height;
  if (top + height > kPageSide)
    return shelves.emplace_back(Shelf{AddPage(Vec2Int(kPageSide)), {0, 0}, height});
  // The page comes from the last shelf, not from the end of `pages`, which may be a large bitmap's
  // own.
  return shelves.emplace_back(Shelf{shelves.back().page, {0, top}, height});
}

Atlas::Slot Atlas::Write(const Bitmap& bitmap, int page, Vec2Int corner) {
  Bitmap& target = pages[page].bitmap;
  const uint8_t* from = bitmap.pixels.data();
  for (int y = 0; y < bitmap.size.y; ++y) {
    uint8_t* to = &target.pixels[((corner.y + y) * target.size.x + corner.x) * 4];
    for (int x = 0; x < bitmap.size.x; ++x, from += 4, to += 4) {
      // Adding 127 before the division rounds to the nearest value instead of down.
      for (int channel = 0; channel < 3; ++channel) to[channel] = (from[channel] * from[3] + 127) / 255;
      to[3] = from[3];
    }
  }
  pages[page].written.push_back({corner, bitmap.size});

  const Vec2 topLeft = Vec2(corner) / Vec2(target.size);
  const Vec2 bottomRight = Vec2(corner + bitmap.size) / Vec2(target.size);
  // Rows run downwards from the top, so the bottom edge has the larger y and goes into `min`.
  return {page, bitmap.size, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

}  // namespace Corvane
