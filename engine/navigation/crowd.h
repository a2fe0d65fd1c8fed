#pragma once

#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/navigation/nav_mesh.h"

namespace Corvane {

class Avoidance;
class Engine;
class NavSurface;
class Walker;

/// Steps the walkers of all running agents, oldest first, and tells each of the others and of the ground.
class Crowd {
 public:
  explicit Crowd(Engine& engine);

  void Add(Walker& walker) { walkers.push_back(&walker); }
  void Remove(Walker& walker) { std::erase(walkers, &walker); }
  /// That of the loaded scenes, or null.
  NavSurface* Surface();

  // For a walker during its step.

  const NavMesh& Mesh() const { return *mesh; }
  float GroundHeight() const;
  float Clearance() const;
  /// Only so many routes are planned in a frame, and fewer still of those that are not urgent.
  bool TakeTurnToPlan();
  bool TakeTurnToReconsider();
  /// Has `avoidance` notice those around `walker`, at `scale` times their size.
  void ShowNeighbours(const Walker& walker, float scale, Avoidance& avoidance) const;
  /// Whether someone stands in the way of `walker` standing there.
  bool IsStoodOn(Vec2 spot, const Walker& walker) const;
  /// `end` if nobody has claimed it or there is no other room; else a free spot, near `destination` and on
  /// the walker's side.
  Vec2 FreeSpotNear(const NavPoint& end, Vec2 destination, const Walker& walker) const;

 private:
  /// A walker as others see it. It is sorted by where it was when the frame began, and kept up to date
  /// through the frame.
  struct Place {
    Vec2 start;
    int row = 0;
    float radius = 0;
    size_t walker = 0;
    Vec2 position;
    Vec2 intent;
  };

  void Step(float seconds);
  void SortIntoRows();
  /// Those who were in that row when the frame began, from the least x.
  std::span<const Place> Row(int row) const;
  bool IsClaimed(Vec2 spot, const Walker& walker, float gap) const;

  std::vector<Walker*> walkers;
  /// Row by row, and along each by x.
  std::vector<Place> byRow;
  /// Where each walker is in `byRow`.
  std::vector<size_t> placeOf;
  /// Where each row from `firstRow` on begins in `byRow`, and after the last, where it ends.
  std::vector<size_t> rowStarts;
  int firstRow = 0;
  float largestRadius = 0;
  Ref<NavSurface> surface;
  const NavMesh* mesh = nullptr;
  int plansThisFrame = 0;
  Connection step;
};

}  // namespace Corvane
