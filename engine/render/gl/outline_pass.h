#pragma once

#include <optional>

#include "engine/render/gl/objects.h"
#include "engine/render/models/mesh.h"

namespace Corvane {

class DrawList;
class FrameGeometry;

/// Draws the silhouettes of outlined things into a mask, then a line of even width around each. The mask has
/// four channels and neighbours get different ones, so that each keeps its own whole line where they overlap.
/// A channel is full where its thing is seen and half full where it is hidden, and only the seen gets a line.
class OutlinePass {
 public:
  OutlinePass();

  /// Keeps the depth of what `world` shows, where there are outlines to draw. It goes before `world` is
  /// copied to the picture, so that a software driver can start on the outlines while it copies.
  void TakeDepth(const FrameGeometry& geometry, const Gl::Framebuffer& world);
  /// Around what `TakeDepth` was given, now in `picture`.
  void Draw(const DrawList& list, const FrameGeometry& geometry, const Gl::Framebuffer& picture,
            RenderStats& stats);

 private:
  struct Vertex {
    Vec3 clip;
    PackedColor channel;
    PackedColor color;
  };

  /// The part of the picture that one outline can touch.
  struct Area {
    Rect clip{Vec2(1e9f), Vec2(-1e9f)};
    PackedColor channel;
  };

  struct Mask : Gl::Picture {
    explicit Mask(Vec2Int size);

    Gl::Texture worldDepth;
    Gl::Framebuffer worldDepthTarget;
  };

  void FindAreas(const DrawList& list, const FrameGeometry& geometry, Vec2 margin);
  void DrawMask(const DrawList& list, const FrameGeometry& geometry, RenderStats& stats);
  void DrawLines(const DrawList& list, Vec2 reach, RenderStats& stats);

  Gl::Program maskProgram;
  Gl::Program lineProgram;
  Gl::VertexStream stream;
  std::optional<Mask> mask;
  std::vector<Area> areas;
  std::vector<Vertex> vertices;
};

}  // namespace Corvane
