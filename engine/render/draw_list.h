#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Corvane {

struct Mesh;

/// An orthographic view of the world. Things somewhat behind its position are seen too.
struct RenderView {
  Vec3 position;
  Quat rotation = kNoRotation;
  Vec2 halfSize{9, 16};  ///< In metres.

  /// To -1..1 across the picture, and from near to far.
  Mat4 ToClip() const;
};

/// One sun, and light from the sky and the ground. The colours multiply those of the models.
struct Light {
  Vec2 sunAngles{48, 112};  ///< The pitch and yaw of the way the sunlight travels.
  Color sun{0.52f, 0.43f, 0.26f};
  Color sky{0.63f, 0.68f, 0.8f};
  Color ground{0.84f, 0.76f, 0.72f};
  Color background{0.15f, 0.19f, 0.25f};

  Vec3 SunDirection() const { return Euler({sunAngles, 0}) * kForward; }
};

/// A mesh at a place in the world. What it points to must last until the frame has been drawn.
struct MeshDraw {
  const Mesh* mesh = nullptr;
  Mat4 toWorld{1};
  std::span<const Mat4> bones;  ///< From rest to the world, in place of `toWorld`; empty when at rest.
  Color tint;                   ///< Multiplies its colours. An alpha below 1 makes it translucent.
  float glow = 0;               ///< 1 ignores the light.
  bool castsShadow = true;
  int outline = -1;  ///< What `DrawList::AddOutline` returned.
};

/// An unlit round spot that faces the viewer.
struct Billboard {
  Vec3 position;
  float radius = 0.5f;
  Color color;
  float softness = 1;  ///< The part of the radius over which it fades out.
};

/// All that one frame shows of the world, as plain data. It is kept from frame to frame for its memory.
class DrawList {
 public:
  /// Empties the list. The wind and the waves follow `seconds`.
  void Begin(const RenderView& view, const Light& light, float seconds);

  /// Whether anything inside `bounds`, or its shadow, can be in the picture.
  bool Sees(const Bounds& bounds) const;
  /// The longest side of `draw`'s mesh as a share of the picture's height: how much it matters at this zoom.
  float ApparentSize(const MeshDraw& draw) const;
  /// What to build meshes for (see `Model::GetMesh`): 0 for full detail, or for a view so wide that full
  /// detail would cost more than it shows, the size of a pixel of 960 at a zoom a little farther out. It
  /// changes in steps, so that a few meshes serve all zooms.
  float Coarseness() const { return coarseness; }

  /// What is very small at this zoom loses its shadow.
  void Add(const MeshDraw& draw);
  void Add(const Billboard& billboard) { billboards.push_back(billboard); }
  /// All meshes that carry the result get one line around them.
  int AddOutline(Color color);

  /// Changes with every `Begin`.
  int64_t Serial() const { return serial; }
  const RenderView& View() const { return view; }
  const Light& GetLight() const { return light; }
  float Seconds() const { return seconds; }
  const Mat4& ToClip() const { return toClip; }
  /// Like `ToClip`, but for the place where a point's shadow meets the ground.
  const Mat4& ShadowToClip() const { return shadowToClip; }

  const std::vector<MeshDraw>& Meshes() const { return meshes; }
  const std::vector<Billboard>& Billboards() const { return billboards; }
  const std::vector<Color>& Outlines() const { return outlines; }

 private:
  int64_t serial = 0;
  RenderView view;
  Light light;
  float seconds = 0;
  float coarseness = 0;
  Mat4 toClip{1};
  Mat4 shadowToClip{1};
  std::vector<MeshDraw> meshes;
  std::vector<Billboard> billboards;
  std::vector<Color> outlines;
};

}  // namespace Corvane
