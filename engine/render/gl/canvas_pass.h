#pragma once

#include <memory>

#include "engine/render/gl/objects.h"

namespace Corvane {

struct AtlasPage;
struct CanvasDrawList;

/// Draws the interface over the bound framebuffer, and keeps a texture in step with each page of its atlas.
class CanvasPass {
 public:
  CanvasPass();

  void Draw(const CanvasDrawList& canvas, Vec2Int size, RenderStats& stats);

 private:
  struct Page {
    int64_t id = 0;
    size_t regionsSeen = 0;
    std::unique_ptr<Gl::Texture> texture;
  };

  static void Refresh(Page& page, const AtlasPage& source);

  Gl::Program program;
  Gl::VertexStream stream;
  std::vector<Page> pages;
};

}  // namespace Corvane
