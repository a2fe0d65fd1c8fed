#pragma once

#include <span>

#include "engine/navigation/ground_plan.h"

namespace Corvane {

inline constexpr float kNavCellMetres = 0.2f;
inline constexpr int kNavTileCells = 64;
inline constexpr float kNavTileMetres = kNavCellMetres * kNavTileCells;
/// The cells around a tile that are looked at to join it to its neighbours.
inline constexpr int kNavBorderCells = 1;

/// The Detour data of one square tile of a mesh whose first tile begins at `origin`; empty when nothing there
/// is walkable. The caller owns it.
std::span<unsigned char> BakeTile(const GroundPlan& plan, Vec2 origin, Vec2Int tile);

}  // namespace Corvane
