#include "engine/render/renderer.h"

#include "engine/render/frame_geometry.h"
#include "engine/render/gl/outline_pass.h"
#include "engine/render/gl/shadow_pass.h"
#include "engine/render/gl/world_pass.h"

namespace Corvane {
namespace {

constexpr int kSamples = 4;

}  // namespace

struct Renderer::Passes {
  FrameGeometry geometry;
  ShadowPass shadows;
  WorldPass world;
  OutlinePass outlines;
};

struct Renderer::Targets {
  explicit Targets(Vec2Int size)
      : size(size),
        multisampled(size, kSamples),
        pixels(size, GL_RGBA8),
        picture(pixels, GL_COLOR_ATTACHMENT0) {}

  Vec2Int size;
  Gl::Framebuffer multisampled;
  Gl::Texture pixels;
  Gl::Framebuffer picture;
};

Renderer::Renderer() : passes(std::make_unique<Passes>()) { glDisable(GL_DITHER); }

Renderer::~Renderer() = default;

void Renderer::DrawWorld(const DrawList& world, Vec2Int size) {
  size = glm::max(size, 1);
  if (!targets || targets->size != size) targets = std::make_unique<Targets>(size);
  stats = {};

  passes->geometry.Build(world);
  passes->shadows.Draw(world, passes->geometry, stats);
  targets->multisampled.Bind();
  passes->world.Draw(world, passes->geometry, passes->shadows, stats);
  targets->multisampled.CopyTo(targets->picture);
  passes->outlines.Draw(world, passes->geometry, targets->picture, size, stats);
}

void Renderer::Present() const {
  if (targets) targets->picture.CopyToWindow();
}

Bitmap Renderer::ReadPixels() const {
  if (!targets) return {};
  const size_t rowBytes = targets->size.x * 4;
  Bitmap image{targets->size, std::vector<uint8_t>(rowBytes * targets->size.y)};
  targets->picture.Bind();
  glReadPixels(0, 0, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

  // GL's rows run from the bottom, and its alpha is premultiplied.
  for (int y = 0; y < image.size.y / 2; ++y) {
    const auto row = image.pixels.begin() + y * rowBytes;
    std::swap_ranges(row, row + rowBytes, image.pixels.end() - (y + 1) * rowBytes);
  }
  for (size_t pixel = 0; pixel < image.pixels.size(); pixel += 4) {
    const int alpha = image.pixels[pixel + 3];
    if (alpha == 0 || alpha == 255) continue;
    for (size_t i = pixel; i < pixel + 3; ++i) image.pixels[i] = std::min(image.pixels[i] * 255 / alpha, 255);
  }
  return image;
}

}  // namespace Corvane
