/*
 * Sends a canvas draw list to the bound framebuffer as indexed batches, each cut to its clip
 * rectangle and read from one atlas page. Before that, each texture is brought up to date with the
 * page at the same place in the list, and a page already known costs only its newly written
 * regions.
 */
#include "engine/render/gl/canvas_pass.h"

#include "engine/ui/canvas_draw_list.h"

namespace Corvane {
namespace {

// Positions are in pixels from the bottom left corner: on a screen 960 wide, x = 480 lands at 0 in
// clip space.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 pointIn;
layout(location = 2) in vec4 colorIn;
uniform vec2 screenSize;
out vec2 point;
out vec4 color;
void main() {
  point = pointIn;
  color = colorIn;
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0, 1);
}
)";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D page;
in vec2 point;
in vec4 color;
out vec4 result;
void main() { result = texture(page, point) * color; }
)";

}  // namespace

CanvasPass::CanvasPass()
    : program(kVertexShader, kFragmentShader),
      stream(sizeof(CanvasVertex), {{2, GL_FLOAT, offsetof(CanvasVertex, position)},
                                    {2, GL_FLOAT, offsetof(CanvasVertex, uv)},
                                    {4, GL_UNSIGNED_BYTE, offsetof(CanvasVertex, color)}}) {}

void CanvasPass::Draw(const CanvasDrawList& canvas, Vec2Int size, RenderStats& stats) {
  pages.resize(canvas.pages.size());
  for (size_t i = 0; i < pages.size(); ++i) Refresh(pages[i], canvas.pages[i]);

  program.Use();
  program.Set("screenSize", Vec2(size));
  stream.Upload(canvas.vertices);
  stream.UploadIndices(canvas.indices);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  for (const CanvasBatch& batch : canvas.batches) {
    const Rect clip{glm::clamp(batch.clip.min, Vec2(0), Vec2(size)),
                    glm::clamp(batch.clip.max, Vec2(0), Vec2(size))};
    // GL refuses a negative extent, so a clip whose max lies below its min becomes an empty one.
    const Vec2Int corner = clip.min, extent = glm::max(clip.Size(), 0.f);
    glScissor(corner.x, corner.y, extent.x, extent.y);
    pages[batch.page].texture->Bind();
    stream.DrawIndexed(batch.firstIndex, batch.indexCount, stats);
  }
  // Left on, the scissor would also cut later clears and framebuffer copies.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

// A new page is sent whole with all its regions marked as seen, so the loop has nothing left to
// do. A known one catches up: with 3 regions seen of 5, regions 3 and 4 are sent.
void CanvasPass::Refresh(Page& page, const AtlasPage& source) {
  if (!page.texture || page.id != source.id) {
    page = {source.id, source.written.size(), std::make_unique<Gl::Texture>(source.bitmap.size, GL_RGBA8)};
    page.texture->Upload(GL_RGBA, source.bitmap.pixels.data());
  }
  for (; page.regionsSeen < source.written.size(); ++page.regionsSeen) {
    const PixelRegion& region = source.written[page.regionsSeen];
    page.texture->UploadRegion(GL_RGBA, source.bitmap.pixels.data(), region.corner, region.size);
  }
}

}  // namespace Corvane
