#pragma once

#include <vector>

#include "engine/core/shared_loop.h"
#include "engine/render/draw_list.h"
#include "engine/render/models/mesh.h"

namespace Corvane {

struct WorldVertex {
  Vec3 position;
  PackedColor color;
  glm::i8vec4 normal;   ///< A billboard has the way from its centre here, in radii.
  glm::u8vec4 surface;  ///< Glow, grain, and a billboard's softness, which is never 0.
};

using WorldTriangle = std::array<WorldVertex, 3>;

/// A draw list turned into a few runs of world-space triangles, so that a frame takes few draw calls
/// however many things there are. Models are small and the view is orthographic, so moving and culling
/// triangle by triangle is cheap, and a pass is given only those that face it and reach the picture.
class FrameGeometry {
 public:
  struct Silhouette {
    std::array<Vec3, 3> corners;  ///< In clip space.
    int outline;
  };

  /// `helpers` are the threads besides the caller's that build a frame.
  explicit FrameGeometry(int helpers = SharedLoop::HelpersFor(7)) : loop(helpers) {}

  void Build(const DrawList& list);

  /// The many small opaque triangles that face the sun, roughly from near to far so that little is painted
  /// twice. Those that cross the picture's edge come last: one among others sends them all down a software
  /// driver's slow path.
  const std::vector<WorldTriangle>& Standing() const { return standing; }
  /// The same for those turned away from the sun, which no shadow can darken.
  const std::vector<WorldTriangle>& InShade() const { return inShade; }
  /// The wide opaque ones that lie flat within a hand's breadth of y = 0, from the top down.
  const std::vector<WorldTriangle>& Floor() const { return floor; }
  /// The other wide opaque ones, which lie low or have grain, from the top down.
  const std::vector<WorldTriangle>& Ground() const { return ground; }
  /// From far to near.
  const std::vector<WorldTriangle>& Translucent() const { return translucent; }
  const std::vector<std::array<Vec3, 3>>& ShadowCasters() const { return shadowCasters; }
  /// Those that cross the picture's edge come last, for the same reason as above.
  const std::vector<Silhouette>& Silhouettes() const { return silhouettes; }

 private:
  struct PlacedPoint {
    Vec3 position;
    Vec3 clip;
    uint8_t outside;        ///< A bit for each edge of the picture that it lies beyond.
    uint8_t shadowOutside;  ///< The bits that it shares with its shadow.
  };

  /// A mesh or a triangle waiting for its place in the order of drawing.
  struct Queued {
    float order;
    int index;

    auto operator<=>(const Queued&) const = default;
  };

  /// What a run of meshes, next to each other in the order of drawing, gives. Runs are built side by side,
  /// then joined in order, so the frame is the same as if one thread had built it.
  struct Share {
    void Clear();

    std::vector<PlacedPoint> points;
    std::vector<WorldTriangle> queued;
    std::vector<Queued> edgeQueue;
    std::vector<Queued> shadedEdgeQueue;
    std::vector<Queued> floorQueue;
    std::vector<Queued> groundQueue;
    std::vector<Queued> translucentQueue;
    std::vector<WorldTriangle> standing;
    std::vector<WorldTriangle> inShade;
    std::vector<std::array<Vec3, 3>> shadowCasters;
    std::vector<Silhouette> silhouettes;
    std::vector<Silhouette> edgeSilhouettes;
    /// Where its standing, in-shade and shadow-casting triangles go in the frame's runs.
    std::array<size_t, 3> joinsAt{};
  };

  void ShareOut(const DrawList& list);
  void PlacePoints(const MeshDraw& draw, const DrawList& list, Share& share) const;
  void AddTriangles(const MeshDraw& draw, Share& share) const;
  void Join();
  /// Gives every share as much room as the roomiest has, so that a frame whose meshes fall differently among
  /// the shares does not allocate again.
  void LevelShares();
  void AddBillboard(const Billboard& billboard, const RenderView& view);
  static void Enqueue(Share& share, std::vector<Queued>& queue, float order, const WorldTriangle& triangle);
  void Flush(std::vector<Queued>& queue, std::vector<WorldTriangle>& run) const;

  Vec3 viewDirection;
  Vec3 sunDirection;
  std::vector<Queued> meshQueue;  ///< Its order is that of drawing.
  std::vector<int> shareEnds;     ///< Where each share's run of `meshQueue` ends.
  std::vector<Share> shares;
  SharedLoop loop;
  /// All the shares' queues and queued triangles, joined, and the billboards'.
  Share joined;

  std::vector<WorldTriangle> standing;
  std::vector<WorldTriangle> inShade;
  std::vector<WorldTriangle> floor;
  std::vector<WorldTriangle> ground;
  std::vector<WorldTriangle> translucent;
  std::vector<std::array<Vec3, 3>> shadowCasters;
  std::vector<Silhouette> silhouettes;
};

}  // namespace Corvane
