#pragma once

#include <list>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/models/footprint.h"
#include "engine/render/models/mesh.h"
#include "engine/render/models/shape.h"
#include "engine/render/models/skeleton.h"

namespace Corvane {

/// A thing to draw, described as shapes; see docs/models.md. All of it is checked when it loads, but no
/// triangle exists until its mesh is first asked for.
class Model : public Asset {
 public:
  void ReadData(const DataNode& node);
  void Validate() const override;

  /// Built once for each recolouring and coarseness, and as long-lived as the model. A coarse mesh is for a
  /// view in which a pixel covers `coarseness` metres: it leaves out what is smaller than that, and gives
  /// round forms only as many sides as show.
  const Mesh& GetMesh(const ColorTable& recolor = {}, float coarseness = 0) const;
  const Skeleton& GetSkeleton() const;
  /// Its own and those of the models it uses. This builds no mesh.
  const std::vector<Footprint>& Footprints() const;
  /// Whether giving a colour of that name from outside changes anything.
  bool UsesColor(std::string_view name) const;

  const ToneList& Colors() const { return colors; }
  const Shape::Group& Shapes() const { return shapes; }

 private:
  struct BoneEntry {
    std::string name;
    std::string parent;
    Vec3 pivot;
  };

  void ReadBone(const DataNode& node);
  void CheckForCycles(std::vector<const Model*>& users) const;
  Skeleton BuildSkeleton() const;

  ToneList colors;
  std::vector<BoneEntry> bones;
  std::vector<Footprint> blocks;
  Shape::Group shapes;
  ShapeReferences references;

  mutable std::optional<Skeleton> skeleton;
  mutable std::optional<std::vector<Footprint>> footprints;
  struct BuiltMesh {
    ColorTable recolor;
    float coarseness;
    Mesh mesh;
  };

  mutable std::list<BuiltMesh> meshes;

  FIELDS(Model, (Asset), (), ());
};

}  // namespace Corvane
