/*
 * Draws the lit world onto one target in two calls. `DrawInShade` clears colour and depth and
 * draws the faces that take no sun; `Draw` clears nothing and adds the rest against the same
 * depth, so it must come second. Each run of triangles goes through the same vertex shader and
 * vertex stream, with a fragment shader of its own. If there is a floor, `Draw` first renders sun
 * and grain for the plane y = 0 into a picture, which the floor's shader then reads. The shadow
 * map must be aimed and drawn before `Draw`.
 */
#include "engine/render/gl/world_pass.h"

#include "engine/render/frame_geometry.h"
#include "engine/render/gl/shadow_pass.h"
#include "engine/render/models/seed.h"

namespace Corvane {
namespace {

constexpr int kGrainTexels = 512;
constexpr float kGrainMetres = 26;  // The pattern repeats after this.

// Faces are flat, so all the lighting is done here and a pixel only chooses between sun and shade.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec3 normal;
layout(location = 3) in vec3 surface;
uniform mat4 toClip, toShadowMap;
uniform vec3 toSun, toViewer, sun, sky, ground;
uniform float shadowTexelMetres, grainMetres;
out vec4 inShade;
out vec3 fromSun, shadowPoint;
out vec2 grainPoint;
flat out float grainStrength;
out vec3 billboardPoint;  // And its softness.

void main() {
  float glow = surface.x;
  float sunlight = max(dot(normal, toSun), 0.0);
  // Light from the viewer's side gives shaded faces their form, and walls darken towards their foot.
  vec3 ambient = mix(ground, sky, 0.5 + 0.5 * normal.y) * (0.88 + 0.16 * dot(normal, toViewer));
  ambient *= 1.0 - 0.16 * (1.0 - abs(normal.y)) * (1.0 - smoothstep(0.0, 0.9, position.y));
  inShade = vec4(color.rgb * mix(ambient, vec3(1), glow), color.a);
  fromSun = color.rgb * sun * (sunlight * (1.25 - 0.2 * sunlight)) * (1.0 - glow);
  shadowPoint = (toShadowMap * vec4(position + normal * shadowTexelMetres * 1.2, 1)).xyz;

  vec2 onFace = abs(normal.y) > 0.5 ? position.xz : abs(normal.x) > abs(normal.z) ? position.zy : position.xy;
  grainPoint = onFace / grainMetres;
  grainStrength = surface.y;
  billboardPoint = vec3(normal.xy, surface.z);
  gl_Position = toClip * vec4(position, 1);
}
)";

// Goes in front of each fragment shader below. Reading `shadowMap` gives the lit share, since the
// map is set to compare depths. The three offsets in `SunAndGrain` add up to nothing (0.9 - 0.45 -
// 0.45 = 0), so the blur does not shift the shadow. In `Lit` a grain of 0.5 changes nothing; at 1
// and full strength, red rises by 22% and blue by 13%.
constexpr std::string_view kSharedByFragmentShaders = R"(
uniform highp sampler2DShadow shadowMap;
uniform sampler2D grain;
uniform vec2 shadowTexel;
in vec4 inShade;
in vec3 fromSun, shadowPoint;
in vec2 grainPoint;
flat in float grainStrength;
out vec4 result;
float Sunlit(vec2 texels) { return texture(shadowMap, shadowPoint + vec3(texels * shadowTexel, 0)); }

// Softer shadows than on what stands, where faces are too small to show the difference.
vec2 SunAndGrain() {
  float sunlit = (Sunlit(vec2(0, 0.9)) + Sunlit(vec2(0.8, -0.45)) + Sunlit(vec2(-0.8, -0.45))) / 3.0;
  return vec2(sunlit, texture(grain, grainPoint).r);
}

// Lighter patches are warmer too, as dry grass and worn stone are.
vec4 Lit(vec2 sunAndGrain) {
  float patches = (sunAndGrain.y - 0.5) * grainStrength;
  return vec4((inShade.rgb + fromSun * sunAndGrain.x) * (1.0 + patches * vec3(0.44, 0.36, 0.26)), 1);
}
)";

constexpr std::string_view kStandingShader = R"(
void main() { result = vec4(inShade.rgb + fromSun * texture(shadowMap, shadowPoint), 1); }
)";

constexpr std::string_view kInShadeShader = R"(
void main() { result = vec4(inShade.rgb, 1); }
)";

constexpr std::string_view kGroundShader = R"(
void main() { result = Lit(SunAndGrain()); }
)";

constexpr std::string_view kFloorLightShader = R"(
void main() { result = vec4(SunAndGrain(), 0, 1); }
)";

// Reads the light at its own pixel, unfiltered, so `floorLight` must have the target's size. Each
// layer gets the shadow found at height 0, so only faces close to that plane belong here.
constexpr std::string_view kFloorShader = R"(
uniform sampler2D floorLight;
void main() { result = Lit(texelFetch(floorLight, ivec2(gl_FragCoord.xy), 0).xy); }
)";

// A softness above 0 marks a billboard, whose normal holds the point's offset from the centre
// instead. With a softness of 0.5, a point 0.75 out has 0.25 left to the rim and fades to a half.
// Colour is multiplied along with alpha, as the blending in `Draw` expects.
constexpr std::string_view kTranslucentShader = R"(
in vec3 billboardPoint;
void main() {
  float fade = billboardPoint.z > 0.0 ? smoothstep(0.0, billboardPoint.z, 1.0 - length(billboardPoint.xy)) : 1.0;
  result = vec4(inShade.rgb + fromSun * texture(shadowMap, shadowPoint), 1) * inShade.a * fade;
}
)";

Gl::Program WorldProgram(std::string_view fragmentShader) {
  return {kVertexShader, fmt::format("{}{}", kSharedByFragmentShaders, fragmentShader)};
}

/// Random values in irregular patches, `cells` to a side, on a square that tiles.
class Patches {
 public:
  explicit Patches(int cells) : cells(cells) {
    for (int i = 0; i < cells * cells; ++i) sites.push_back(Seed(cells)[i].Signed3() * Vec3(0.36f, 0.36f, 1));
  }

  /// From -1 to 1, for a point in the unit square.
  float At(Vec2 point) const {
    point *= cells;
    float nearest = 9, value = 0;
    for (int i = 0; i < 4; ++i) {
      const Vec2Int cell = Vec2Int(point) + Vec2Int(i % 2, i / 2);
      // Corners past the last cell wrap to the first, so that the pattern tiles: with 9 cells, x =
      // 0.95 lies at 8.55 and tries columns 8 and 9, and 9 reads column 0.
      const Vec3& site = sites[cell.y % cells * cells + cell.x % cells];
      const float distance = glm::distance(point, Vec2(cell) + Vec2(site));
      if (distance < nearest) std::tie(nearest, value) = std::pair(distance, site.z);
    }
    return value;
  }

 private:
  int cells;
  std::vector<Vec3> sites;  ///< How far each is from its cell's corner, and its value.
};

/// Faceted patches of two sizes. They break up wide ground without costing a triangle.
std::vector<uint8_t> GrainPattern() {
  // Spread over 26 metres, these make patches about 2.9 metres and 1 metre wide.
  const Patches large(9), small(26);
  std::vector<uint8_t> texels;
  for (int y = 0; y < kGrainTexels; ++y) {
    for (int x = 0; x < kGrainTexels; ++x) {
      const Vec2 point = Vec2(x, y) / Vec2(kGrainTexels);
      // Stays within 125 of 128, so from 3 to 253, and cannot wrap in a byte. 128 is about the 0.5
      // that `Lit` takes as neutral.
      texels.push_back(static_cast<uint8_t>(128 + 70 * large.At(point) + 55 * small.At(point)));
    }
  }
  return texels;
}

void Prepare(const Gl::Program& program, const DrawList& list, const ShadowPass& shadows) {
  const Light& light = list.GetLight();
  program.Use();
  program.Set("toClip", list.ToClip());
  program.Set("toShadowMap", shadows.ToMap());
  program.Set("toSun", -light.SunDirection());
  program.Set("toViewer", list.View().rotation * -kForward);
  program.Set("sun", light.sun);
  program.Set("sky", light.sky);
  program.Set("ground", light.ground);
  program.Set("shadowTexelMetres", shadows.TexelMetres());
  program.Set("grainMetres", kGrainMetres);
  program.Set("shadowTexel", 1.f / Vec2(shadows.Map().Size()));
  // These units must agree with the ones `Draw` binds: the shadow map at 0, the grain at 1 and the
  // floor light at 2.
  program.Set("shadowMap", 0);
  program.Set("grain", 1);
  program.Set("floorLight", 2);
}

void DrawRun(const Gl::Program& program, const DrawList& list, const ShadowPass& shadows,
             Gl::VertexStream& stream, std::span<const WorldTriangle> triangles, RenderStats& stats) {
  Prepare(program, list, shadows);
  stream.Upload(triangles);
  stream.Draw(stats);
}

/// The part of the plane y = 0 that `view` shows.
std::array<WorldTriangle, 2> PlaneInView(const RenderView& view) {
  const Vec3 forward = view.rotation * kForward;
  const auto corner = [&](float x, float y) {
    const Ray ray{view.position + view.rotation * Vec3(Vec2(x, y) * view.halfSize, 0), forward};
    // The rays are parallel, and each corner slides along `forward` to y = 0: from height 20 with
    // `forward.y` at -0.8 it goes 25 metres. The view must not be level, or this divides by zero.
    // The upward normal makes the vertex shader take the grain from x and z.
    return WorldVertex{.position = ray.At(-ray.origin.y / forward.y), .normal = {0, 127, 0, 0}};
  };
  return {WorldTriangle{corner(-1, -1), corner(-1, 1), corner(1, 1)},
          WorldTriangle{corner(-1, -1), corner(1, 1), corner(1, -1)}};
}

}  // namespace

WorldPass::WorldPass()
    : standingProgram(WorldProgram(kStandingShader)),
      inShadeProgram(WorldProgram(kInShadeShader)),
      groundProgram(WorldProgram(kGroundShader)),
      floorLightProgram(WorldProgram(kFloorLightShader)),
      floorProgram(WorldProgram(kFloorShader)),
      translucentProgram(WorldProgram(kTranslucentShader)),
      stream(sizeof(WorldVertex), {{3, GL_FLOAT, offsetof(WorldVertex, position)},
                                   {4, GL_UNSIGNED_BYTE, offsetof(WorldVertex, color)},
                                   {4, GL_BYTE, offsetof(WorldVertex, normal)},
                                   {4, GL_UNSIGNED_BYTE, offsetof(WorldVertex, surface)}}),
      grain(Vec2Int(kGrainTexels), GL_R8) {
  grain.Upload(GL_RED, GrainPattern().data());
  // `grainPoint` runs past 1 on wide ground: 39 metres gives 1.5, which must read as 0.5.
  grain.Set(GL_TEXTURE_WRAP_S, GL_REPEAT);
  grain.Set(GL_TEXTURE_WRAP_T, GL_REPEAT);
}

void WorldPass::DrawInShade(const DrawList& list, const FrameGeometry& geometry, const ShadowPass& shadows,
                            const Gl::Framebuffer& target, RenderStats& stats) {
  target.Bind();
  // Cleared here, not earlier, so that a software driver clears each tile just before it draws there.
  const Color background = list.GetLight().background;
  // The target holds premultiplied alpha, so the background is multiplied before it is stored.
  glClearColor(background.r * background.a, background.g * background.a, background.b * background.a,
               background.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  DrawRun(inShadeProgram, list, shadows, stream, geometry.InShade(), stats);
  glDisable(GL_DEPTH_TEST);
}

void WorldPass::Draw(const DrawList& list, const FrameGeometry& geometry, const ShadowPass& shadows,
                     const Gl::Framebuffer& target, RenderStats& stats) {
  const auto draw = [&](const Gl::Program& program, std::span<const WorldTriangle> triangles) {
    DrawRun(program, list, shadows, stream, triangles, stats);
  };
  const bool hasFloor = !geometry.Floor().empty();
  // The picture is kept between calls and made anew when the target's size differs, because floor
  // pixels look it up one for one.
  if (hasFloor && (!floorLight || floorLight->texture.Size() != target.Size()))
    floorLight.emplace(target.Size());
  shadows.Map().Bind(0);
  grain.Bind(1);

  if (hasFloor) {
    floorLight->framebuffer.Bind();
    draw(floorLightProgram, PlaneInView(list.View()));
    floorLight->texture.Bind(2);
  }

  // The floor light's framebuffer may still be bound. No clear follows, as the faces and depth
  // from `DrawInShade` must stay.
  target.Bind();
  glEnable(GL_DEPTH_TEST);
  // From the top down, so that a software driver, which tests every sample, writes fewer of those it hides.
  draw(standingProgram, geometry.Standing());
  draw(groundProgram, geometry.Ground());
  draw(floorProgram, geometry.Floor());

  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Translucent faces are still tested against depth but do not write it, so they cannot hide one
  // another.
  glDepthMask(false);
  draw(translucentProgram, geometry.Translucent());
  // `glClear` leaves depth alone while the mask is off, so the next `DrawInShade` needs it back
  // on.
  glDepthMask(true);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace Corvane
