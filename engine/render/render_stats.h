#pragma once

namespace Corvane {

/// What one frame handed to GL, over all its passes.
struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
};

}  // namespace Corvane
