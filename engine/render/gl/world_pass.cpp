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
uniform vec2 metres;  // Of a shadow texel, and of the grain pattern.
out vec4 inShade;
out vec3 fromSun, shadowPoint;
out vec2 patternPoint;
flat out vec2 pattern;

void main() {
  float glow = surface.x;
  float sunlight = max(dot(normal, toSun), 0.0);
  // Light from the viewer's side gives shaded faces their form, and walls darken towards their foot.
  vec3 ambient = mix(ground, sky, 0.5 + 0.5 * normal.y) * (0.88 + 0.16 * dot(normal, toViewer));
  ambient *= 1.0 - 0.16 * (1.0 - abs(normal.y)) * (1.0 - smoothstep(0.0, 0.9, position.y));
  inShade = vec4(color.rgb * mix(ambient, vec3(1), glow), color.a);
  fromSun = color.rgb * sun * (sunlight * (1.25 - 0.2 * sunlight)) * (1.0 - glow);

  shadowPoint = (toShadowMap * vec4(position + normal * metres.x * 1.2, 1)).xyz;
  vec2 onFace = abs(normal.y) > 0.5 ? position.xz : abs(normal.x) > abs(normal.z) ? position.zy : position.xy;
  patternPoint = surface.z > 0.0 ? normal.xy : onFace / metres.y;
  pattern = surface.yz;
  gl_Position = toClip * vec4(position, 1);
}
)";

constexpr std::string_view kFragmentShader = R"(
uniform highp sampler2DShadow shadowMap;
uniform sampler2D grain;
uniform vec2 shadowTexel;
in vec4 inShade;
in vec3 fromSun, shadowPoint;
in vec2 patternPoint;
flat in vec2 pattern;  // The strength of the grain, and a billboard's softness.
out vec4 result;

float Sunlit(vec2 texels) { return texture(shadowMap, shadowPoint + vec3(texels * shadowTexel, 0)); }

void main() {
#ifdef TRANSLUCENT
  float fade = pattern.y > 0.0 ? smoothstep(0.0, pattern.y, 1.0 - length(patternPoint)) : 1.0;
  result = vec4(inShade.rgb + fromSun * Sunlit(vec2(0)), 1) * inShade.a * fade;
#else
  float sunlit = (Sunlit(vec2(0, 0.8)) + Sunlit(vec2(0.7, -0.4)) + Sunlit(vec2(-0.7, -0.4))) / 3.0;
  // Lighter patches are warmer too, as dry grass and worn stone are.
  float patches = (texture(grain, patternPoint).r - 0.5) * pattern.x;
  result = vec4((inShade.rgb + fromSun * sunlit) * (1.0 + patches * vec3(0.62, 0.5, 0.36)), 1);
#endif
}
)";

/// The value of the nearest of `cells` x `cells` scattered points, on a square that tiles.
float Patch(Vec2 point, int cells, Seed seed) {
  point *= cells;
  float nearest = 9, value = 0;
  for (int i = 0; i < 4; ++i) {
    const Vec2Int cell = Vec2Int(point) + Vec2Int(i % 2, i / 2);
    const Vec3 random = seed[cell.x % cells][cell.y % cells].Signed3();
    const float distance = glm::distance(point, Vec2(cell) + Vec2(random) * 0.36f);
    if (distance < nearest) std::tie(nearest, value) = std::pair(distance, random.z);
  }
  return value;
}

/// Faceted patches of two sizes. They break up wide ground without costing a triangle.
std::vector<uint8_t> GrainPattern() {
  std::vector<uint8_t> texels;
  for (int y = 0; y < kGrainTexels; ++y) {
    for (int x = 0; x < kGrainTexels; ++x) {
      const Vec2 point = Vec2(x, y) / Vec2(kGrainTexels);
      texels.push_back(
          static_cast<uint8_t>(128 + 70 * Patch(point, 9, Seed(1)) + 55 * Patch(point, 26, Seed(2))));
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
  program.Set("metres", Vec2(shadows.TexelMetres(), kGrainMetres));
  program.Set("shadowTexel", 1.f / Vec2(shadows.Map().Size()));
  program.Set("shadowMap", 0);
  program.Set("grain", 1);
}

}  // namespace

WorldPass::WorldPass()
    : opaqueProgram(kVertexShader, kFragmentShader),
      translucentProgram(kVertexShader, fmt::format("#define TRANSLUCENT{}", kFragmentShader)),
      stream(sizeof(WorldVertex), {{3, GL_FLOAT, offsetof(WorldVertex, position)},
                                   {4, GL_UNSIGNED_BYTE, offsetof(WorldVertex, color)},
                                   {4, GL_BYTE, offsetof(WorldVertex, normal)},
                                   {4, GL_UNSIGNED_BYTE, offsetof(WorldVertex, surface)}}),
      grain(Vec2Int(kGrainTexels), GL_R8) {
  grain.Upload(GL_RED, GrainPattern().data());
  grain.Set(GL_TEXTURE_WRAP_S, GL_REPEAT);
  grain.Set(GL_TEXTURE_WRAP_T, GL_REPEAT);
}

void WorldPass::Draw(const DrawList& list, const FrameGeometry& geometry, const ShadowPass& shadows,
                     RenderStats& stats) {
  const Color background = list.GetLight().background;
  glClearColor(background.r * background.a, background.g * background.a, background.b * background.a,
               background.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  shadows.Map().Bind(0);
  grain.Bind(1);

  glEnable(GL_DEPTH_TEST);
  Prepare(opaqueProgram, list, shadows);
  stream.Upload(geometry.Opaque());
  stream.Draw(stats);

  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(false);
  Prepare(translucentProgram, list, shadows);
  stream.Upload(geometry.Translucent());
  stream.Draw(stats);
  glDepthMask(true);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace Corvane
