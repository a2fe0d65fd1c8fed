#pragma once

#include <memory>
#include <string>

#include "engine/core/bitmap.h"
#include "engine/render/render_stats.h"

namespace Corvane {

struct CanvasDrawList;
class DrawList;

/// Draws frames with OpenGL ES 3 into a picture of its own, which can then be shown or read. It needs a
/// current context (see `GlContext`) from its construction to its destruction, and nothing else in the engine
/// does.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// What the current context draws with, as its driver names it.
  static std::string GraphicsName();

  /// Starts a frame of that size in pixels with the world: shadows, models, particles and outlines.
  void DrawWorld(const DrawList& world, Vec2Int size);
  /// Adds the interface to the frame that `DrawWorld` started.
  void DrawCanvas(const CanvasDrawList& canvas);
  /// The same for a tool that lies over the game and has atlas pages of its own.
  void DrawOverlay(const CanvasDrawList& canvas);
  /// A picture apart, whose background may be clear. It leaves the frame and its statistics alone.
  Bitmap DrawAside(const DrawList& world, Vec2Int size);

  /// Copies the frame to the window, which is then ready to be swapped.
  void Present() const;
  /// Waits for the frame to be finished.
  Bitmap ReadPixels() const;
  /// Since `DrawWorld` was last called.
  const RenderStats& Stats() const { return stats; }

 private:
  struct Passes;
  struct Targets;

  std::unique_ptr<Passes> passes;
  std::unique_ptr<Targets> targets;
  RenderStats stats;
};

}  // namespace Corvane
