#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Corvane {

class ModelRenderer;
class Object;
struct LayerMask;

namespace BoundsExtensions {
Vec3 RandomPointInBounds(const Bounds& bounds);
}

namespace Vector3Extensions {
/// Within `offset` of `center` along each axis.
Vec3 RandomVector(Vec3 center, float offset);
}  // namespace Vector3Extensions

namespace SceneObjectExtensions {
/// Those of the object and of its active descendants.
std::vector<ModelRenderer*> GetRenderers(const Object& object);
/// Around those of them that are enabled; empty, at the origin, when there is none.
Bounds GetBounds(const Object& object);
/// A running game has no scene file to mark, and says so if asked.
void SetSceneDirty(const Object& object, bool log);
}  // namespace SceneObjectExtensions

namespace LayerMaskExtensions {
/// The index of a mask's single layer; for several, the nearest power of two. The mask must not be empty.
int GetIndex(LayerMask mask);
}  // namespace LayerMaskExtensions

}  // namespace Corvane
