#pragma once

#include "engine/render/draw_list.h"

namespace Corvane {

/// The view from that direction which just holds all of `meshes`, for a picture `aspect` times as wide as
/// high.
RenderView FrameMeshes(std::span<const MeshDraw> meshes, Quat rotation, float aspect = 1);

}  // namespace Corvane
