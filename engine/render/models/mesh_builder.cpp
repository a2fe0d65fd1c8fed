#include "engine/render/models/mesh_builder.h"

#include "engine/render/models/model.h"
#include "engine/render/models/tessellation.h"

namespace Corvane {
namespace {

constexpr float kTopSlope = 0.6f;      // The least upward part of the normal of a face painted as a top.
constexpr float kBellySlope = -0.25f;  // The most of one painted as a belly.
constexpr float kSwayMetres = 0.05f;   // At a height of one metre and a sway of 1.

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

class MeshBuilder {
 public:
  explicit MeshBuilder(const Skeleton& skeleton) : skeleton(skeleton) {}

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
    const Tessellation cut = Tessellate(solid.form);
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
                                .castsShadow = paint.castsShadow};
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
  Mesh mesh;
};

}  // namespace

Mesh BuildMesh(const Model& model, const ColorTable& recolor) {
  MeshBuilder builder(model.GetSkeleton());
  builder.Add(model, {.imposed = &recolor});
  return std::move(builder).Finish();
}

}  // namespace Corvane
