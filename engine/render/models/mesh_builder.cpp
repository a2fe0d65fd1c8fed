#include "engine/render/models/mesh_builder.h"

#include "engine/render/models/model.h"
#include "engine/render/models/tessellation.h"

namespace Corvane {
namespace {

constexpr float kTopSlope = 0.6f;      // The least upward part of the normal of a face painted as a top.
constexpr float kBellySlope = -0.25f;  // The most of one painted as a belly.
constexpr float kSwayMetres = 0.05f;   // At a height of one metre and a sway of 1.

// For a coarse mesh, in pixels: how far a round form's facets may stray from the circle, the least bevel
// kept, the least size shown and the least that casts a shadow.
constexpr float kLeastFacetError = 2;
constexpr float kLeastBevel = 1.5f;
constexpr float kLeastSize = 1;
constexpr float kLeastShadowSize = 6;

/// What the shapes above have settled for the one being built.
struct Context {
  Mat4 matrix{1};
  Seed seed;
  int bone = 0;
  bool swapsSides = false;
  const ColorTable* imposed = nullptr;  ///< By those who use the model.
  const ColorTable* colors = nullptr;   ///< The imposed ones and the model's own.
};

/// Depends on the position alone, so that points which coincide stay together.
Vec3 Jitter(Vec3 position, Seed seed) {
  const glm::ivec3 cell(glm::round(position * 200.f));
  return seed[cell.x][cell.y][cell.z].Signed3();
}

/// How far `matrix` stretches a length at most.
float Stretch(const Mat4& matrix) {
  return std::max({glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))});
}

/// Enough sides that a ring of that radius strays from its circle by no more than the error allows.
int SidesFor(float radiusPixels, int sides) {
  if (radiusPixels <= kLeastFacetError) return 3;
  const int needed = static_cast<int>(std::ceil(kPi / std::acos(1 - kLeastFacetError / radiusPixels)));
  return std::clamp(needed, 3, sides);
}

bool IsSamePaint(const Shape::RingPaint& a, const Shape::RingPaint& b) {
  const auto same = [](const Tone& x, const Tone& y) {
    return x.name == y.name && x.base == y.base && x.brightness == y.brightness && x.opacity == y.opacity;
  };
  return a.bone == b.bone && a.color.has_value() == b.color.has_value() &&
         (!a.color || same(*a.color, *b.color));
}

/// How far `at` lies from the straight join of `before` and `after`, and where along it.
template <class Point>
std::pair<float, float> Miss(Point before, Point at, Point after) {
  const Point span = after - before;
  const float t = Clamp01(glm::dot(at - before, span) / std::max(glm::dot(span, span), 1e-12f));
  return {glm::distance(at, before + span * t), t};
}

float Miss(Vec2 before, Vec2 at, Vec2 after) { return Miss<Vec2>(before, at, after).first; }

float Miss(const Forms::Loft::Ring& before, const Forms::Loft::Ring& at, const Forms::Loft::Ring& after) {
  const auto [offPath, t] = Miss(before.center, at.center, after.center);
  const Vec2 offRadii = glm::abs(at.radii - Lerp(before.radii, after.radii, t));
  return std::max({offPath, offRadii.x, offRadii.y});
}

/// Marks the rings between `first` and `last` that their straight join would miss by more than `error`.
template <class Ring>
void KeepRings(const std::vector<Ring>& rings, size_t first, size_t last, float error,
               std::vector<bool>& kept) {
  size_t farthest = first;
  float most = error;
  for (size_t i = first + 1; i < last; ++i) {
    if (const float miss = Miss(rings[first], rings[i], rings[last]); miss > most)
      std::tie(farthest, most) = std::pair(i, miss);
  }
  if (farthest == first) return;
  kept[farthest] = true;
  KeepRings(rings, first, farthest, error, kept);
  KeepRings(rings, farthest, last, error, kept);
}

/// Leaves out the rings of a lathe or loft that the rest pass within `error` of, but never an end, nor one
/// where the paint changes.
template <class Ring>
void ThinRings(std::vector<Ring>& rings, std::vector<Shape::RingPaint>& paints, float error) {
  std::vector<bool> kept(rings.size());
  kept.front() = kept.back() = true;
  for (size_t i = 1; i < paints.size(); ++i) kept[i] = kept[i] || !IsSamePaint(paints[i], paints[i - 1]);
  for (size_t first = 0, last = 1; last < rings.size(); ++last) {
    if (!kept[last]) continue;
    KeepRings(rings, first, last, error, kept);
    first = last;
  }
  std::vector<Ring> keptRings;
  std::vector<Shape::RingPaint> keptPaints;
  for (size_t i = 0; i < rings.size(); ++i) {
    if (!kept[i]) continue;
    keptRings.push_back(rings[i]);
    if (!paints.empty()) keptPaints.push_back(paints[i]);
  }
  rings = std::move(keptRings);
  paints = std::move(keptPaints);
}

/// `solid` with no more detail than shows when a pixel is `pixelMetres`, once `placement` has put it in
/// place.
Shape::Solid Coarsened(Shape::Solid solid, const Mat4& placement, float pixelMetres) {
  const float pixels = Stretch(placement) / pixelMetres;  // For a metre of the form's own space.
  const float error = kLeastFacetError / pixels;          // In the form's own space.
  if (auto* lathe = std::get_if<Forms::Lathe>(&solid.form)) {
    ThinRings(lathe->profile, solid.rings, error);
    const float radius = std::ranges::max(lathe->profile, {}, &Vec2::x).x;
    lathe->sides = SidesFor(radius * pixels, lathe->sides);
  } else if (auto* loft = std::get_if<Forms::Loft>(&solid.form)) {
    ThinRings(loft->rings, solid.rings, error);
    float radius = 0;
    for (const Forms::Loft::Ring& ring : loft->rings) radius = std::max({radius, ring.radii.x, ring.radii.y});
    loft->sides = SidesFor(radius * pixels, loft->sides);
  } else if (auto* disc = std::get_if<Forms::Disc>(&solid.form)) {
    disc->sides = SidesFor(pixels, disc->sides);
  } else if (auto* blob = std::get_if<Forms::Blob>(&solid.form)) {
    // The faces of a blob of 8, 20 or 80 lie within 0.42, 0.21 or 0.06 of its radius.
    const float errors = pixels / kLeastFacetError;  // Its radius, in errors allowed.
    blob->faces = std::min(blob->faces, errors < 1 / 0.42f ? 8 : errors < 1 / 0.21f ? 20 : 80);
  } else if (auto* box = std::get_if<Forms::Box>(&solid.form)) {
    if (box->bevel * pixels < kLeastBevel) box->bevel = 0;
  }
  return solid;
}

class MeshBuilder {
 public:
  MeshBuilder(const Skeleton& skeleton, float coarseness) : skeleton(skeleton), coarseness(coarseness) {}

  void Add(const Model& model, Context context) {
    ColorTable colors = *context.imposed;
    for (const auto& [name, tone] : model.Colors()) colors.emplace(name, tone.Resolve(colors));
    context.colors = &colors;
    Add(model.Shapes(), Paint{}, context);
  }

  Mesh Finish() && {
    if (!mesh.triangles.empty()) mesh.bounds = {mesh.points[mesh.triangles[0].points[0]].position, {}};
    for (const Mesh::Triangle& triangle : mesh.triangles) {
      for (const uint32_t point : triangle.points)
        mesh.bounds = mesh.bounds.Including(mesh.points[point].position);
    }
    return std::move(mesh);
  }

 private:
  void Add(const Shape::Group& group, const Paint&, const Context& parent) {
    for (const Shape& shape : group) {
      for (const Shape::Copy& copy : shape.copies) {
        Context context = parent;
        context.matrix = parent.matrix * copy.matrix;
        context.seed = parent.seed[shape.seed][copy.variation];
        context.swapsSides = parent.swapsSides != copy.swapsSides;
        context.bone = BoneOf(shape.paint.bone, context);
        std::visit([&](const auto& content) { Add(content, shape.paint, context); }, shape.content);
      }
    }
  }

  void Add(const Shape::Use& use, const Paint&, Context context) {
    ColorTable imposed = *context.imposed;
    for (const auto& [name, tone] : use.colors) imposed.emplace(name, tone.Resolve(*context.colors));
    context.imposed = &imposed;
    Add(*use.model, context);
  }

  void Add(const Shape::Solid& solid, const Paint& paint, const Context& context) {
    if (coarseness > 0)
      return AddSolid(Coarsened(solid, context.matrix * solid.stance, coarseness), paint, context);
    AddSolid(solid, paint, context);
  }

  void AddSolid(const Shape::Solid& solid, const Paint& paint, const Context& context) {
    const Mat4 placement = context.matrix * solid.stance;
    const Tessellation cut = Tessellate(solid.form);
    const float size = coarseness > 0 ? Size(cut, placement) / coarseness : 0;
    if (coarseness > 0 && size < kLeastSize) return;
    const bool castsShadow = paint.castsShadow && (coarseness == 0 || size >= kLeastShadowSize);
    const auto first = static_cast<uint32_t>(mesh.points.size());
    AddPoints(cut, solid, paint, context);
    const std::vector<float> fades = FadeWeights(solid, cut, first);
    const bool insideOut = glm::determinant(context.matrix * solid.stance) < 0;

    for (size_t index = 0; index < cut.faces.size(); ++index) {
      const Tessellation::Face& face = cut.faces[index];
      std::optional<Color> color;
      for (auto corners : face.triangles) {
        if (insideOut) std::swap(corners[1], corners[2]);
        Mesh::Triangle triangle{.points = {first + corners[0], first + corners[1], first + corners[2]},
                                .glow = static_cast<uint8_t>(Clamp01(paint.glow) * 255),
                                .grain = static_cast<uint8_t>(Clamp01(paint.grain) * 255),
                                .twoSided = cut.twoSided,
                                .castsShadow = castsShadow};
        if (!color) color = FaceTone(face, Slope(triangle), solid, paint, context).Resolve(*context.colors);
        const Color faded = paint.fade ? paint.fade->Resolve(*context.colors) : *color;
        const float brightness = 1 + paint.shade * context.seed[index].Signed();
        for (int i = 0; i < 3; ++i) {
          triangle.colors[i] = Pack(Brightened(Lerp(*color, faded, fades[corners[i]]), brightness));
        }
        // That is how a variant leaves out a part of the model it uses.
        if (color->a > 0 || faded.a > 0) mesh.triangles.push_back(triangle);
      }
    }
  }

  void AddPoints(const Tessellation& cut, const Shape::Solid& solid, const Paint& paint,
                 const Context& context) {
    for (const Tessellation::Point& point : cut.points) {
      Vec3 jitter = Jitter(point.position, context.seed) * solid.jitter;
      if (cut.twoSided) jitter.y = 0;  // Flat things stay flat.
      const Vec3 position = context.matrix * solid.stance * Vec4(point.position + jitter, 1);
      const int bone = solid.rings.empty() ? context.bone : BoneOf(solid.rings[point.ring].bone, context);
      const float sway = paint.sway * kSwayMetres * std::sqrt(std::max(position.y, 0.f));
      mesh.points.push_back({position, bone, sway, paint.ripple});
    }
  }

  /// The longest side of a box around the placed form.
  static float Size(const Tessellation& cut, const Mat4& placement) {
    if (cut.points.empty()) return 0;
    Bounds bounds{placement * Vec4(cut.points[0].position, 1), {}};
    for (const Tessellation::Point& point : cut.points)
      bounds = bounds.Including(placement * Vec4(point.position, 1));
    return std::max({bounds.size.x, bounds.size.y, bounds.size.z});
  }

  /// For each point of a solid, how far its colour has gone towards the paint's `fade`: from bottom to top,
  /// or from the first ring to the last on forms that lie flat.
  std::vector<float> FadeWeights(const Shape::Solid& solid, const Tessellation& cut, uint32_t first) const {
    const bool byRing = cut.twoSided && !cut.points.empty() && cut.points.back().ring > 0 &&
                        !std::holds_alternative<Forms::Lathe>(solid.form);
    std::vector<float> weights;
    for (size_t i = 0; i < cut.points.size(); ++i) {
      weights.push_back(byRing ? cut.points[i].ring : mesh.points[first + i].position.y);
    }
    if (weights.empty()) return weights;
    const auto [low, high] = std::ranges::minmax(weights);
    for (float& weight : weights) weight = (weight - low) / std::max(high - low, 1e-4f);
    return weights;
  }

  float Slope(const Mesh::Triangle& triangle) const {
    const auto at = [&](int corner) { return mesh.points[triangle.points[corner]].position; };
    const Vec3 normal = glm::cross(at(1) - at(0), at(2) - at(0));
    const float slope = normal.y / std::max(glm::length(normal), 1e-12f);
    return triangle.twoSided ? std::abs(slope) : slope;
  }

  static const Tone& FaceTone(const Tessellation::Face& face, float slope, const Shape::Solid& solid,
                              const Paint& paint, const Context& context) {
    if (paint.ends && face.isEnd) return *paint.ends;
    if (paint.belly && slope < kBellySlope) return *paint.belly;
    if (!solid.rings.empty() && solid.rings[face.ring].color) return *solid.rings[face.ring].color;
    if (paint.top && slope > kTopSlope) return *paint.top;
    return paint.colors[context.seed.Below(paint.colors.size())];
  }

  /// The bones of a used model that this skeleton lacks hang on the bone that the model is used on.
  int BoneOf(const std::string& name, const Context& context) const {
    const std::optional<int> twin = context.swapsSides ? skeleton.Find(TwinBoneName(name)) : std::nullopt;
    return twin.value_or(skeleton.Find(name).value_or(context.bone));
  }

  const Skeleton& skeleton;
  float coarseness;
  Mesh mesh;
};

}  // namespace

Mesh BuildMesh(const Model& model, const ColorTable& recolor, float coarseness) {
  MeshBuilder builder(model.GetSkeleton(), coarseness);
  builder.Add(model, {.imposed = &recolor});
  return std::move(builder).Finish();
}

}  // namespace Corvane
