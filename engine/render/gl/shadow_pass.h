#pragma once

#include "engine/render/gl/objects.h"

namespace Corvane {

class DrawList;
class FrameGeometry;

/// Draws the world's depth as the sun sees it, over just the part that is in the picture.
class ShadowPass {
 public:
  ShadowPass();

  /// Fits the map to what `list` shows.
  void Aim(const DrawList& list);
  void Draw(const FrameGeometry& geometry, RenderStats& stats);

  const Gl::Texture& Map() const { return map; }
  /// From the world to the map's coordinates and depth, each from 0 to 1.
  const Mat4& ToMap() const { return toMap; }
  /// The longer side of a texel.
  float TexelMetres() const { return texelMetres; }

 private:
  void ChooseCasters(const FrameGeometry& geometry);

  std::vector<std::array<Vec3, 3>> casters;
  Gl::Program program;
  Gl::VertexStream stream;
  Gl::Texture map;
  Gl::Framebuffer target;
  Mat4 toClip{1};
  Mat4 toMap{1};
  float texelMetres = 0;
};

}  // namespace Corvane
