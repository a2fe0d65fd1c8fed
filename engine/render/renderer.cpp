/*
 * Draws each frame into an offscreen picture, which is then copied to the window or read back.
 * `DrawWorld` comes first: it makes the targets, resets the statistics, renders with 4 samples a
 * pixel and copies the result into the picture, over which the outlines, the canvas and the
 * overlay are drawn. The later steps do nothing while there are no targets. `DrawAside` shares the
 * passes but brings its own targets.
 */
#include "engine/render/renderer.h"

#include "engine/render/frame_geometry.h"
#include "engine/render/gl/canvas_pass.h"
#include "engine/render/gl/outline_pass.h"
#include "engine/render/gl/shadow_pass.h"
#include "engine/render/gl/world_pass.h"

namespace Corvane {
namespace {

// Undoes premultiplied alpha: at alpha 128 a stored 64 becomes 64 * 255 / 128 = 127. Alpha 0
// cannot be divided by and 255 changes nothing, so both are skipped. The cap keeps a channel
// brighter than its alpha from wrapping round in its byte.
Bitmap WithStraightAlpha(Bitmap bitmap) {
  for (size_t pixel = 0; pixel < bitmap.pixels.size(); pixel += 4) {
    const int alpha = bitmap.pixels[pixel + 3];
    if (alpha == 0 || alpha == 255) continue;
    for (size_t i = pixel; i < pixel + 3; ++i)
      bitmap.pixels[i] = std::min(bitmap.pixels[i] * 255 / alpha, 255);
  }
  return bitmap;
}

}  // namespace

struct Renderer::Targets {
  static constexpr int kSamples = 4;

  explicit Targets(Vec2Int size) : size(size), multisampled(size, kSamples), picture(size) {}

  Bitmap Read() const;

  Vec2Int size;
  Gl::Framebuffer multisampled;
  Gl::Picture picture;
};

struct Renderer::Passes {
  void DrawWorld(const DrawList& list, const Targets& targets, RenderStats& stats);

  FrameGeometry geometry;
  ShadowPass shadows;
  WorldPass world;
  OutlinePass outlines;
  CanvasPass canvas;
  std::optional<CanvasPass> overlay;
};

Renderer::Renderer() : passes(std::make_unique<Passes>()) { glDisable(GL_DITHER); }

// Defined where `Passes` and `Targets` are complete types, which `unique_ptr` needs to delete
// them.
Renderer::~Renderer() = default;

std::string Renderer::GraphicsName() { return reinterpret_cast<const char*>(glGetString(GL_RENDERER)); }

void Renderer::DrawWorld(const DrawList& world, Vec2Int size) {
  // A framebuffer without width or height is never complete in GL, so each side is at least 1.
  size = glm::max(size, 1);
  if (!targets || targets->size != size) targets = std::make_unique<Targets>(size);
  stats = {};
  passes->DrawWorld(world, *targets, stats);
}

void Renderer::DrawCanvas(const CanvasDrawList& canvas) {
  if (!targets) return;
  targets->picture.framebuffer.Bind();
  passes->canvas.Draw(canvas, targets->size, stats);
}

void Renderer::DrawOverlay(const CanvasDrawList& canvas) {
  if (!targets) return;
  if (!passes->overlay) passes->overlay.emplace();
  targets->picture.framebuffer.Bind();
  passes->overlay->Draw(canvas, targets->size, stats);
}

Bitmap Renderer::DrawAside(const DrawList& world, Vec2Int size) {
  const Targets aside(glm::max(size, 1));
  RenderStats uncounted;
  passes->DrawWorld(world, aside, uncounted);
  return WithStraightAlpha(aside.Read());
}

void Renderer::Present() const {
  if (targets) targets->picture.framebuffer.CopyToWindow();
}

Bitmap Renderer::ReadPixels() const { return targets ? targets->Read() : Bitmap{}; }

void Renderer::Passes::DrawWorld(const DrawList& list, const Targets& targets, RenderStats& stats) {
  geometry.Build(list);
  shadows.Aim(list);
  world.DrawInShade(list, geometry, shadows, targets.multisampled, stats);
  shadows.Draw(geometry, stats);
  world.Draw(list, geometry, shadows, targets.multisampled, stats);
  outlines.TakeDepth(geometry, targets.multisampled);
  // The copy overwrites the picture, so the outlines can only be drawn after it.
  targets.multisampled.CopyTo(targets.picture.framebuffer);
  outlines.Draw(list, geometry, targets.picture.framebuffer, stats);
}

Bitmap Renderer::Targets::Read() const {
  const size_t rowBytes = size.x * 4;
  Bitmap bitmap{size, std::vector<uint8_t>(rowBytes * size.y)};
  picture.framebuffer.Bind();
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());

  // GL's rows run from the bottom.
  std::vector<uint8_t> spare(rowBytes);
  // Swaps rows from both ends inwards: with 5 rows, 0 and 4 then 1 and 3 change places, and the
  // middle one stays.
  for (int y = 0; y < size.y / 2; ++y) {
    uint8_t *upper = &bitmap.pixels[y * rowBytes], *lower = &bitmap.pixels[(size.y - 1 - y) * rowBytes];
    std::copy_n(upper, rowBytes, spare.data());
    std::copy_n(lower, rowBytes, upper);
    std::copy_n(spare.data(), rowBytes, lower);
  }
  return bitmap;
}

}  // namespace Corvane
