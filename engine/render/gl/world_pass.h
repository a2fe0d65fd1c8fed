#pragma once

#include "engine/render/gl/objects.h"

namespace Corvane {

class DrawList;
class FrameGeometry;
class ShadowPass;

/// Draws the lit world into the bound framebuffer, which has depth. Alpha comes out premultiplied.
class WorldPass {
 public:
  WorldPass();

  void Draw(const DrawList& list, const FrameGeometry& geometry, const ShadowPass& shadows,
            RenderStats& stats);

 private:
  Gl::Program standingProgram;
  Gl::Program groundProgram;
  Gl::Program translucentProgram;
  Gl::VertexStream stream;
  Gl::Texture grain;
};

}  // namespace Corvane
