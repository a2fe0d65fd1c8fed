#pragma once

namespace Corvane {
class Camera;
}

namespace Corvane::Tarnwick {

class Gizmos;

/// Draws them as the camera sees them, over the game and under ImGui's windows.
void ShowGizmos(const Gizmos& gizmos, const Camera& camera);

}  // namespace Corvane::Tarnwick
