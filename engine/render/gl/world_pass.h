#pragma once

#include <optional>

#include "engine/render/gl/objects.h"

namespace Corvane {

class DrawList;
class FrameGeometry;
class ShadowPass;

/// Draws the lit world into a framebuffer that has depth. Alpha comes out premultiplied.
///
/// The floor lies in about three layers, and a software driver shades hidden pixels too when it multisamples.
/// So the floor's shadows and grain are worked out once, into a picture that every layer reads.
class WorldPass {
 public:
  WorldPass();

  /// Clears `target` to the background and draws the faces that are turned from the sun. These need no
  /// shadow map, so a software driver can draw them while the sun's view is drawn.
  void DrawInShade(const DrawList& list, const FrameGeometry& geometry, const ShadowPass& shadows,
                   const Gl::Framebuffer& target, RenderStats& stats);
  /// Draws the rest, over what `DrawInShade` drew.
  void Draw(const DrawList& list, const FrameGeometry& geometry, const ShadowPass& shadows,
            const Gl::Framebuffer& target, RenderStats& stats);

 private:
  Gl::Program standingProgram;
  Gl::Program inShadeProgram;
  Gl::Program groundProgram;
  Gl::Program floorLightProgram;
  Gl::Program floorProgram;
  Gl::Program translucentProgram;
  Gl::VertexStream stream;
  Gl::Texture grain;
  std::optional<Gl::Picture> floorLight;
};

}  // namespace Corvane
