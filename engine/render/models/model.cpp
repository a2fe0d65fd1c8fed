/*
 * Fills a model from its data and derives its mesh, skeleton and footprints when they are first
 * asked for. ReadData fills the fields, Validate checks the names and the order that could not be
 * judged while reading, and the getters keep what they derive in mutable caches, so they must not
 * be called before the fields are complete. Skeletons, footprints and colour queries recurse into
 * the used models and end only if no model uses itself, which is why Validate looks for cycles
 * first.
 */
#include "engine/render/models/model.h"

#include "engine/render/models/mesh_builder.h"
#include "engine/render/models/option_reader.h"
#include "engine/render/models/shape_reader.h"

namespace Corvane {
namespace {

// Copies multiply on the way down: a group with 2 copies around a use with 3 copies of a model
// that has one footprint adds 6. Solids add none.
void CollectFootprints(const Shape::Group& group, const Mat4& matrix, std::vector<Footprint>& footprints) {
  for (const Shape& shape : group) {
    for (const Shape::Copy& copy : shape.copies) {
      if (const auto* members = std::get_if<Shape::Group>(&shape.content)) {
        CollectFootprints(*members, matrix * copy.matrix, footprints);
      } else if (const auto* use = std::get_if<Shape::Use>(&shape.content)) {
        for (const Footprint& footprint : use->model->Footprints()) {
          footprints.push_back(footprint.Transformed(matrix * copy.matrix));
        }
      }
    }
  }
}

}  // namespace

void Model::ReadData(const DataNode& node) {
  OptionReader options(node);
  // The reader refers to `colors` itself, so a tone can name any colour added before it. Shapes
  // are read last because they may name them all.
  ShapeReader reader(colors, references);
  if (const auto given = options.Take("colors")) {
    for (const std::string_view name : given->MemberNames()) {
      colors.emplace_back(name, reader.ReadTone(given->Member(name)));
    }
  }
  for (const DataNode& bone : options.Items("bones")) ReadBone(bone);
  for (const DataNode& block : options.Items("blocks")) blocks.emplace_back().ReadData(block);
  shapes = reader.ReadGroup(options.Require("shapes"), {});
  options.Finish();
}

void Model::ReadBone(const DataNode& node) {
  const std::vector<DataNode> row = node.Items();
  if (row.size() != 5) node.Fail("must be [name, parent, x, y, z]");
  const BoneEntry bone{
      row[0].AsText(), row[1].AsText(), {row[2].AsFloat(), row[3].AsFloat(), row[4].AsFloat()}};
  if (bone.name == "root" || std::ranges::count(bones, bone.name, &BoneEntry::name) > 0) {
    node.Fail(fmt::format("there is a bone \"{}\" already", bone.name));
  }
  bones.push_back(bone);
  // ["legL", "hipL", 0.1, 0.5, 0] also adds "legR" on "hipR" at (-0.1, 0.5, 0). Listing "legR"
  // afterwards then fails as a duplicate.
  if (bone.name.ends_with('L')) {
    bones.push_back({TwinBoneName(bone.name), TwinBoneName(bone.parent), bone.pivot * Vec3(-1, 1, 1)});
  }
}

void Model::Validate() const {
  std::vector<const Model*> users;
  CheckForCycles(users);
  const Skeleton& checked = GetSkeleton();
  for (const BoneEntry& bone : bones) {
    // BuildSkeleton hangs a bone on the root when its parent is not there yet, so a missing or
    // late parent shows only in this comparison of indices.
    const std::optional<int> parent = checked.Find(bone.parent);
    CheckField(parent && parent < checked.Find(bone.name), "bones",
               fmt::format("the parent of \"{}\" must come before it", bone.name));
  }
  for (const std::string& bone : references.bones) {
    CheckField(checked.Find(bone).has_value(), "shapes", fmt::format("there is no bone \"{}\"", bone));
  }
  for (const Shape::Use& use : references.uses) {
    for (const auto& [name, tone] : use.colors) {
      CheckField(use.model->UsesColor(name), "shapes",
                 fmt::format("{} has no colour named \"{}\"", use.model->AssetPath(), name));
    }
  }
}

void Model::CheckForCycles(std::vector<const Model*>& users) const {
  CheckField(std::ranges::count(users, this) == 0, "shapes", AssetPath() + " uses itself");
  // `users` holds the path down to this model, not every model seen. Taking it off again lets two
  // shapes use the same model without that counting as a cycle.
  users.push_back(this);
  for (const Shape::Use& use : references.uses) use.model->CheckForCycles(users);
  users.pop_back();
}

const Mesh& Model::GetMesh(const ColorTable& recolor, float coarseness) const {
  for (const BuiltMesh& built : meshes) {
    if (built.coarseness == coarseness && built.recolor == recolor) return built.mesh;
  }
  // A list keeps its entries in place as it grows, so references handed out earlier stay valid.
  return meshes.emplace_back(recolor, coarseness, BuildMesh(*this, recolor, coarseness)).mesh;
}

const Skeleton& Model::GetSkeleton() const {
  if (!skeleton) skeleton = BuildSkeleton();
  return *skeleton;
}

Skeleton Model::BuildSkeleton() const {
  Skeleton built;
  const auto add = [&](const std::string& name, const std::string& parent, Vec3 pivot) {
    // The first bone of a name wins: an inherited bone keeps its parent and pivot even if this
    // model lists the name again.
    if (!built.Find(name)) built.Add({name, built.Find(parent).value_or(0), pivot});
  };
  for (const Shape& shape : shapes) {
    const auto* use = std::get_if<Shape::Use>(&shape.content);
    // One that hangs on a bone is an attachment, and moves with that bone alone.
    if (!use || shape.copies.size() != 1 || !shape.paint.bone.empty()) continue;
    const std::vector<Bone>& inherited = use->model->GetSkeleton().Bones();
    // Bone 0 is the root, which `built` has from the start. Parents are passed by name because
    // indices differ between the two skeletons.
    for (size_t i = 1; i < inherited.size(); ++i) {
      const Bone& bone = inherited[i];
      add(bone.name, inherited[bone.parent].name, shape.copies[0].matrix * Vec4(bone.pivot, 1));
    }
  }
  for (const BoneEntry& bone : bones) add(bone.name, bone.parent, bone.pivot);
  return built;
}

const std::vector<Footprint>& Model::Footprints() const {
  // The cache starts as a copy of the model's own blocks, and the footprints of used models are
  // appended to it.
  if (!footprints) CollectFootprints(shapes, Mat4(1), footprints.emplace(blocks));
  return *footprints;
}

bool Model::UsesColor(std::string_view name) const {
  return references.colors.contains(name) ||
         std::ranges::count(colors, name, &ToneList::value_type::first) > 0 ||
         std::ranges::any_of(references.uses,
                             [&](const Shape::Use& use) { return use.model->UsesColor(name); });
}

}  // namespace Corvane
