/*
 * Makes outlines from a frame's silhouettes in two draws: the first fills a mask, the second looks
 * at the mask around each pixel and paints where covered ones are near. TakeDepth must run before
 * Draw with the same geometry, as it makes the mask and the depth that Draw reads; both do nothing
 * when there are no silhouettes. The areas, indexed like the list's outlines, carry each one's
 * rectangle and mask channel from step to step.
 */
#include "engine/render/gl/outline_pass.h"

#include "engine/render/frame_geometry.h"

namespace Corvane {
namespace {

constexpr float kWidthOfHeight = 3.2f / 960;  // The height is what the camera fits the world to.
constexpr float kClearanceMetres = 0.45f;     // Grass and litter that touch a thing do not break its line.

// Both programs share this. The colour leaves multiplied by its alpha, as the blending of the
// lines expects.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 clip;
layout(location = 1) in vec4 channelIn;
layout(location = 2) in vec4 colorIn;
out vec2 point;
flat out vec4 channel, color;
void main() {
  point = clip.xy * 0.5 + 0.5;
  channel = channelIn;
  color = vec4(colorIn.rgb, 1) * colorIn.a;
  gl_Position = vec4(clip, 1);
}
)";

constexpr std::string_view kMaskShader = R"(
uniform highp sampler2D worldDepth;
uniform float clearance;
flat in vec4 channel;
out vec4 result;
void main() {
  bool hidden = texelFetch(worldDepth, ivec2(gl_FragCoord.xy), 0).r < gl_FragCoord.z - clearance;
  result = channel * (hidden ? 0.5 : 1.0);
}
)";

// The more of a circle around a pixel is covered, the nearer it is to the silhouette: that smooths the outer
// edge. The inner one is smoothed by a blurred look at the pixel itself.
constexpr std::string_view kLineShader = R"(
uniform sampler2D mask;
uniform vec2 reach, texel;
in vec2 point;
flat in vec4 channel, color;
out vec4 result;
float At(vec2 offset) { return dot(texture(mask, point + offset), channel); }
float Both(vec2 offset) { return max(At(offset) - 0.51, 0.0) + max(At(-offset) - 0.51, 0.0); }
void main() {
  vec2 blur = texel * vec2(0.4, 0.25);
  float inside = min(At(blur), 0.5) + min(At(-blur), 0.5);
  if (inside > 0.98) discard;
  float around = Both(reach * vec2(1, 0)) + Both(reach * vec2(0.809, 0.588)) + Both(reach * vec2(0.309, 0.951)) +
                 Both(reach * vec2(-0.309, 0.951)) + Both(reach * vec2(-0.809, 0.588));
  result = color * min(around * 2.4, 1.0) * (1.0 - inside);
}
)";

float OverlapArea(const Rect& a, const Rect& b) {
  const Vec2 shared = glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), 0.f);
  return shared.x * shared.y;
}

}  // namespace

// The depth format matches that of the multisampled framebuffer, as a depth copy requires. It
// hangs on a target of its own, so the mask can be drawn while this depth is read.
OutlinePass::Mask::Mask(Vec2Int size)
    : Picture(size),
      worldDepth(size, GL_DEPTH_COMPONENT24),
      worldDepthTarget(worldDepth, GL_DEPTH_ATTACHMENT) {
  // A depth texture read as plain values cannot be filtered linearly in GL ES.
  worldDepth.Set(GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  worldDepth.Set(GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

OutlinePass::OutlinePass()
    : maskProgram(kVertexShader, kMaskShader),
      lineProgram(kVertexShader, kLineShader),
      stream(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, clip)},
                              {4, GL_UNSIGNED_BYTE, offsetof(Vertex, channel)},
                              {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}}) {}

void OutlinePass::TakeDepth(const FrameGeometry& geometry, const Gl::Framebuffer& world) {
  if (geometry.Silhouettes().empty()) return;
  if (!mask || mask->texture.Size() != world.Size()) mask.emplace(world.Size());
  world.CopyDepthTo(mask->worldDepthTarget);
}

void OutlinePass::Draw(const DrawList& list, const FrameGeometry& geometry, const Gl::Framebuffer& picture,
                       RenderStats& stats) {
  if (geometry.Silhouettes().empty()) return;
  const Vec2Int size = mask->texture.Size();
  // At a height of 960 the line is 3.2 pixels wide; at 480 it would be 1.6 and is held at 2.
  const float widthPixels = std::max(kWidthOfHeight * size.y, 2.f);
  // Clip space is 2 across, so this margin is the line's width and one pixel more.
  FindAreas(list, geometry, 2 * (widthPixels + 1) / Vec2(size));

  glEnable(GL_BLEND);
  DrawMask(list, geometry, stats);
  picture.Bind();
  DrawLines(list, widthPixels / Vec2(size), stats);
  glDisable(GL_BLEND);
}

void OutlinePass::FindAreas(const DrawList& list, const FrameGeometry& geometry, Vec2 margin) {
  areas.assign(list.Outlines().size(), {});
  for (const auto& [corners, outline] : geometry.Silhouettes()) {
    Rect& rect = areas[outline].clip;
    for (const Vec2 corner : corners) {
      rect = {glm::min(rect.min, corner - margin), glm::max(rect.max, corner + margin)};
    }
  }
  // Each area takes the channel whose earlier users overlap it least, by summed area, and a tie
  // goes to the lower channel.
  for (size_t i = 0; i < areas.size(); ++i) {
    Vec4 crowding;
    for (size_t other = 0; other < i; ++other) {
      crowding += Vec4(areas[other].channel) * OverlapArea(areas[i].clip, areas[other].clip);
    }
    int freest = 0;
    for (int channel = 1; channel < 4; ++channel) {
      if (crowding[channel] < crowding[freest]) freest = channel;
    }
    areas[i].channel[freest] = 255;
  }
}

void OutlinePass::DrawMask(const DrawList& list, const FrameGeometry& geometry, RenderStats& stats) {
  vertices.clear();
  for (const auto& [corners, outline] : geometry.Silhouettes()) {
    for (const Vec3& corner : corners) vertices.push_back({corner, areas[outline].channel});
  }
  mask->framebuffer.Bind();
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  mask->worldDepth.Bind();
  maskProgram.Use();
  // The 0 in w keeps the camera's position out, as this is a distance. Clip z runs over 2 and
  // window depth over 1, hence the half below.
  const Vec4 clearance = list.ToClip() * Vec4(list.View().rotation * kForward * kClearanceMetres, 0);
  maskProgram.Set("clearance", clearance.z / 2);
  // Where triangles of a thing overlap, the highest value stays, so a seen part wins over a hidden
  // one.
  glBlendEquation(GL_MAX);
  stream.Upload(vertices);
  stream.Draw(stats);
  glBlendEquation(GL_FUNC_ADD);
}

// The line shader takes 0.51 off each look around a pixel, so a half full, hidden channel adds no
// line. At the pixel itself, each look counts for 0.5 at most, so seen and hidden insides alike
// stay unpainted.
void OutlinePass::DrawLines(const DrawList& list, Vec2 reach, RenderStats& stats) {
  vertices.clear();
  for (size_t i = 0; i < areas.size(); ++i) {
    const auto [min, max] = areas[i].clip;
    // An outline without silhouettes still has its inside out rectangle, and is skipped.
    if (min.x > max.x) continue;
    for (const Vec2& corner : {min, Vec2(min.x, max.y), max, min, max, Vec2(max.x, min.y)}) {
      vertices.push_back({Vec3(corner, 0), areas[i].channel, Pack(list.Outlines()[i])});
    }
  }
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  mask->texture.Bind();
  lineProgram.Use();
  lineProgram.Set("reach", reach);
  lineProgram.Set("texel", 1.f / Vec2(mask->texture.Size()));
  stream.Upload(vertices);
  stream.Draw(stats);
}

}  // namespace Corvane
