#pragma once

#include <vector>

#include "engine/ui/canvas_draw_list.h"

namespace Corvane {

/// Packs bitmaps into pages, on shelves. A large one gets a page of its own.
class Atlas {
 public:
  struct Slot {
    int page = 0;
    Vec2 size;  ///< In pixels; zero for an empty bitmap.
    Rect uv;    ///< `min` is the picture's bottom left.
  };

  explicit Atlas(std::vector<AtlasPage>& pages) : pages(pages) {}

  Slot Add(const Bitmap& bitmap);
  int64_t PixelCount() const;
  /// Makes every slot void.
  void Clear();

 private:
  struct Shelf {
    int page;
    Vec2Int next;
    int height;
  };

  int AddPage(Vec2Int size);
  Shelf& ShelfFor(Vec2Int size);
  Slot Write(const Bitmap& bitmap, int page, Vec2Int corner);

  std::vector<AtlasPage>& pages;
  std::vector<Shelf> shelves;
};

}  // namespace Corvane
