#include "engine/navigation/route.h"

#include <recastnavigation/DetourPathCorridor.h>

#include "engine/navigation/plane.h"

namespace Corvane {
namespace {

constexpr int kMostPolygons = 1024;
constexpr int kMostCorners = 256;
/// How much farther than need be a walk may end from a blocked destination, to stay on the walker's side.
constexpr float kNearSideSlackMetres = 1;

Vec2 FlatAt(const float* point) { return {point[0], point[2]}; }

/// The whole of a corridor pulled taut, its start included.
class TautPath {
 public:
  TautPath(const NavMesh& mesh, const dtPathCorridor& corridor) {
    mesh.Query().findStraightPath(corridor.getPos(), corridor.getTarget(), corridor.getPath(),
                                  corridor.getPathCount(), points, nullptr, nullptr, &count, kMostCorners);
  }

  int Count() const { return count; }
  Vec2 operator[](int index) const { return FlatAt(&points[3 * index]); }

  float Length() const {
    float length = 0;
    for (int i = 1; i < count; ++i) length += glm::distance((*this)[i - 1], (*this)[i]);
    return length;
  }

 private:
  float points[3 * kMostCorners];
  int count = 0;
};

}  // namespace

Route::Route() : corridor(std::make_unique<dtPathCorridor>()) {
  if (!corridor->init(kMostPolygons)) throw std::bad_alloc();
}

Route::~Route() = default;

bool Route::Plan(const NavMesh& mesh, Vec2 from, Vec2 to) {
  const std::optional<NavPoint> start = mesh.Nearest(from);
  if (!start) return false;
  const NavPoint nearest = mesh.NearestReachable(*start, to);
  Connect(mesh, *start, nearest);
  if (nearest.position == to) return true;

  const float miss = glm::distance(nearest.position, to);
  const std::optional<NavPoint> nearSide = mesh.NearSide(*start, to, miss + kNearSideSlackMetres);
  if (!nearSide || nearSide->polygon == nearest.polygon) return true;

  // The side that is nearer in a straight line may be the longer walk.
  const float longest = Length();
  Connect(mesh, *start, *nearSide);
  if (Length() > longest) Connect(mesh, *start, nearest);
  return true;
}

void Route::Connect(const NavMesh& mesh, const NavPoint& from, const NavPoint& to) {
  const Vec3 start = Raised(from.position);
  const Vec3 wanted = Raised(to.position);
  NavPolygon path[kMostPolygons];
  int count = 0;
  mesh.Query().findPath(from.polygon, to.polygon, &start.x, &wanted.x, mesh.Filter(), path, &count,
                        kMostPolygons - 1);
  corridor->reset(from.polygon, &start.x);
  if (count > 0) {
    // A search that ran out of room stops short.
    Vec3 end = wanted;
    if (path[count - 1] != to.polygon)
      mesh.Query().closestPointOnPolyBoundary(path[count - 1], &wanted.x, &end.x);
    corridor->setCorridor(&end.x, path, count);
  }
  cornerCount = 0;
  Straighten(mesh);
}

bool Route::IsIntact(const NavMesh& mesh) const {
  return corridor->isValid(kMostPolygons, &mesh.Query(), mesh.Filter());
}

void Route::MoveTo(const NavMesh& mesh, Vec2 position) {
  const Vec3 wanted = Raised(position);
  const Vec3 before = RaisedStart();
  const NavPolygon first = corridor->getFirstPoly();
  const int polygonCount = corridor->getPathCount();
  corridor->movePosition(&wanted.x, &mesh.Query(), mesh.Filter());
  // One that is held up stays where it was, in the polygon where it was, and so the corners stay too.
  if (RaisedStart() == before && corridor->getFirstPoly() == first &&
      corridor->getPathCount() == polygonCount)
    return;
  LookAhead(mesh, kStepCorners);
}

void Route::Straighten(const NavMesh& mesh) {
  // A ray that ends on the corner of a wall may count as a hit.
  constexpr float kShortOfCornerMetres = 0.03f;
  LookAhead(mesh, kAllCorners);
  if (cornerCount < 2) return;
  for (int i = 1; i < cornerCount; ++i) {
    const Vec3 corner = Raised(corners[i]);
    const float range = glm::distance(Start().position, corners[i]) - kShortOfCornerMetres;
    if (range > 0) corridor->optimizePathVisibility(&corner.x, range, &mesh.Query(), mesh.Filter());
  }
  LookAhead(mesh, kStepCorners);
}

// The corners come from pulling the corridor taut from its start, which costs more the farther it reaches;
// the first corners are the same however many are asked for.
void Route::LookAhead(const NavMesh& mesh, int wanted) {
  // Detour counts the start among the corners before it drops it, and with it any corner right beside it.
  constexpr int kRoom = kAllCorners + 1;
  float points[3 * kRoom];
  unsigned char flags[kRoom];
  NavPolygon polygons[kRoom];
  int found = corridor->findCorners(points, flags, polygons, wanted + 1, &mesh.Query(), mesh.Filter());
  // Too few, unless the end is among them: one beside the start may have taken a place.
  const bool isEnd = found > 0 && (flags[found - 1] & DT_STRAIGHTPATH_END);
  if (found < wanted && !isEnd && wanted < kAllCorners) {
    found = corridor->findCorners(points, flags, polygons, kRoom, &mesh.Query(), mesh.Filter());
  }

  const std::optional<Vec2> before = cornerCount > 0 ? std::optional(corners[0]) : std::nullopt;
  cornerCount = std::clamp(found, 1, kRoom - 1);
  for (int i = 0; i < cornerCount; ++i) corners[i] = found > 0 ? FlatAt(&points[3 * i]) : End().position;
  if (before == corners[0]) return;
  lengthBeyondCorner = TautPath(mesh, *corridor).Length() - glm::distance(Start().position, corners[0]);
}

Vec3 Route::RaisedStart() const {
  const float* start = corridor->getPos();
  return {start[0], start[1], start[2]};
}

NavPoint Route::Start() const { return {FlatAt(corridor->getPos()), corridor->getFirstPoly()}; }

NavPoint Route::End() const { return {FlatAt(corridor->getTarget()), corridor->getLastPoly()}; }

float Route::NextTurn() const {
  if (cornerCount < 2) return 0;
  const Vec2 before = corners[0] - Start().position;
  const Vec2 after = corners[1] - corners[0];
  return glm::sign(before.y * after.x - before.x * after.y);
}

float Route::Length() const {
  return glm::distance(Start().position, corners[0]) + (cornerCount > 1 ? lengthBeyondCorner : 0);
}

std::vector<Vec2> Route::AllCorners(const NavMesh& mesh) const {
  const TautPath path(mesh, *corridor);
  std::vector<Vec2> all;
  for (int i = 0; i < path.Count(); ++i) all.push_back(path[i]);
  return all;
}

}  // namespace Corvane
