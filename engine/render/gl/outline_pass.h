#pragma once

#include <optional>

#include "engine/render/gl/objects.h"
#include "engine/render/models/mesh.h"

namespace Corvane {

class DrawList;
class FrameGeometry;

/// Draws the silhouettes of outlined things into a mask, then a line of even width around each. The mask has
/// four channels and neighbours get different ones, so that each keeps its own whole line where they overlap.
class OutlinePass {
 public:
  OutlinePass();

  void Draw(const DrawList& list, const FrameGeometry& geometry, const Gl::Framebuffer& picture, Vec2Int size,
            RenderStats& stats);

 private:
  struct Vertex {
    Vec2 clip;
    PackedColor channel;
    PackedColor color;
  };

  /// The part of the picture that one outline can touch.
  struct Area {
    Rect clip{Vec2(1e9f), Vec2(-1e9f)};
    PackedColor channel;
  };

  struct Mask {
    explicit Mask(Vec2Int size) : texture(size, GL_RGBA8), target(texture, GL_COLOR_ATTACHMENT0) {}

    Gl::Texture texture;
    Gl::Framebuffer target;
  };

  void FindAreas(const DrawList& list, const FrameGeometry& geometry, Vec2 margin);
  void DrawMask(const FrameGeometry& geometry, RenderStats& stats);
  void DrawLines(const DrawList& list, Vec2 reach, RenderStats& stats);

  Gl::Program maskProgram;
  Gl::Program lineProgram;
  Gl::VertexStream stream;
  std::optional<Mask> mask;
  std::vector<Area> areas;
  std::vector<Vertex> vertices;
};

}  // namespace Corvane
