/*
 * Fits a view to posed meshes by measuring each triangle corner in the view's own axes.
 */
#include "engine/render/framing.h"

#include "engine/render/models/mesh.h"

namespace Corvane {

RenderView FrameMeshes(std::span<const MeshDraw> meshes, Quat rotation, float aspect) {
  constexpr float kMargin = 1.05f;
  std::optional<Bounds> seen;
  for (const MeshDraw& draw : meshes) {
    for (const Mesh::Triangle& triangle : draw.mesh->triangles) {
      for (const uint32_t index : triangle.points) {
        const Mesh::Point& point = draw.mesh->points[index];
        const Mat4& toWorld = draw.bones.empty() ? draw.toWorld : draw.bones[point.bone];
        const Vec3 inView = glm::inverse(rotation) * Vec3(toWorld * Vec4(point.position, 1));
        seen = seen.value_or(Bounds{inView, {}}).Including(inView);
      }
    }
  }
  const Bounds bounds = seen.value_or(Bounds{});
  // The greater need wins: bounds 4 wide and 1 high at aspect 2 need a height of 2, or 2.1 with
  // the margin. The 0.01 keeps the view from having no size when nothing was seen.
  const float height = std::max({bounds.size.y, bounds.size.x / aspect, 0.01f}) * kMargin;
  return {rotation * bounds.center, rotation, Vec2(aspect, 1) * height / 2.f};
}

}  // namespace Corvane
