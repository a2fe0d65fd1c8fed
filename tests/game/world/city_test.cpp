#include <fmt/format.h>

#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/raycast.h"
#include "game/base/storages/keys_storage.h"
#include "game/foundation/cameras/level_camera.h"
#include "game/foundation/settings/craft_settings.h"
#include "game/saves/craft_save.h"
#include "game/world/dinos/dino_flock.h"
#include "game/world/objects/building.h"
#include "game/world/objects/key_resource_container.h"
#include "game/world/objects/locked_shelf.h"
#include "game/world/objects/obstacle.h"
#include "game/world/objects/pile.h"
#include "game/world/parts/block.h"
#include "game/world/parts/visuals_controller.h"
#include "game/world/world.h"
#include "game/world/zone.h"
#include "tests/game/base/camp_test.h"
#include "tests/game/world/sight_lines.h"

namespace Corvane::Tarnwick {
namespace {

/// The ground of each zone, well inside its fences. The last is the summit, behind the barricade.
constexpr struct {
  int x0, z0, x1, z1;
} kZoneGrounds[] = {{-22, -22, 22, 22},   {-22, 30, 22, 62},  {30, 30, 62, 62},
                    {30, -22, 62, 22},    {30, -62, 62, -30}, {-22, -62, 22, -30},
                    {-62, -62, -30, -30}, {-62, -22, -30, 6}, {-50, 14, -34, 22}};
constexpr int kProbeSpacingMetres = 4;
constexpr Vec3 kFireside{0, 0, -2};
/// How far from its work a walk may end.
constexpr float kReachMetres = 1;

std::string Describe(Vec3 point) { return fmt::format("({:.1f}, {:.1f})", point.x, point.z); }

Vec3 EndOfWalkTo(Vec3 point) { return NavSurface::Current()->FindPath(kFireside, point).back(); }

/// Null for a thing that is worked from whichever side the pawn comes.
std::optional<Vec3> WorkPoint(const Object& thing) {
  if (const auto* dumpster = thing.Find<Dumpster>()) return dumpster->Position();
  if (const auto* shelf = thing.Find<LockedShelf>()) return shelf->InteractionPoint();
  if (const auto* building = thing.Find<Building>()) return building->InteractionPoint();
  if (const auto* obstacle = thing.Find<Obstacle>()) return obstacle->InteractivePoint();
  if (const auto* flock = thing.Find<DinoFlock>()) return flock->HuntPosition();
  return std::nullopt;
}

bool LeadsTo(const Collider& collider, const Object& thing) {
  return collider.AttachedBody() && &collider.AttachedBody()->Owner() == &thing;
}

std::optional<Bounds> TapBounds(const Object& thing) {
  for (const Collider* collider : thing.FindAllInChildren<Collider>()) {
    if (collider->IsRunning() && LeadsTo(*collider, thing)) return collider->WorldBounds();
  }
  return std::nullopt;
}

/// Of the camera's rays through a grid in `bounds`, the share that no other thing catches first.
float ExposedShare(const Object& thing, const Bounds& bounds) {
  constexpr float kOffsets[] = {-0.25f, 0, 0.25f};
  const Vec3 view = Camera::Main()->Owner().Forward();
  float rays = 0, hits = 0;
  for (const float x : kOffsets) {
    for (const float y : kOffsets) {
      for (const float z : kOffsets) {
        const Vec3 aim = bounds.center + bounds.size * Vec3(x, y, z);
        const auto hit = Raycast({aim - view * 60.0f, view}, {Layer::Clickable});
        ++rays;
        if (hit && LeadsTo(*hit->collider, thing)) ++hits;
      }
    }
  }
  return hits / rays;
}

enum class Order {
  /// Clears all that it can before each gate, which lays bare any hole in a fence.
  Thorough,
  /// Opens each gate as soon as it can, and the newest things first, which leaves the most in the way.
  Hasty
};

/// Opens the shipped city thing by thing, as play allows, with the base at its largest and every tool made.
class CityTest : public CampTest, public testing::WithParamInterface<Order> {
 protected:
  void SetUp() override {
    CampTest::SetUp();
    RestartWith([] {
      auto& crafted = Get<CraftSave>().craftedLevels;
      crafted.clear();
      for (const CraftList* list : {&Crafts().GetCraftList(), &Crafts().DinoCraftList()}) {
        for (const ACraftable* craftable : list->list)
          crafted.push_back(CraftSave::CraftLevel::Of(*craftable->Levels().back()));
      }
    });
    sightLines.emplace();
    ASSERT_EQ(Zones().size(), std::size(kZoneGrounds)) << "Each zone needs its row in kZoneGrounds";
    for (const Zone* zone : Zones()) std::ranges::copy(ThingsIn(*zone), std::back_inserter(shut));
  }

  /// The city's eight, and the summit.
  static std::vector<Zone*> Zones() { return Get<World>().Owner().FindAllInChildren<Zone>(); }

  static std::vector<AWorldObject*> ThingsIn(const Zone& zone) {
    std::vector<AWorldObject*> things = zone.Owner().FindAllInChildren<AWorldObject>();
    std::erase_if(things, [](const AWorldObject* thing) { return !thing->Owner().Find<IClickable>(); });
    return things;
  }

  static bool CanBeOpened(const AWorldObject* thing) {
    // A locked shelf keeps its outline inside a shut building.
    const auto* shelf = thing->Owner().Find<LockedShelf>();
    return thing->GetColor() == OutlineColor::White && !(shelf && shelf->IsBlockedByBuilding());
  }

  static bool IsGate(const AWorldObject* thing) { return thing->Owner().Find<ZoneBlocker>(); }

  /// Null when nothing more can be opened.
  AWorldObject* ChooseNext() const {
    std::vector<AWorldObject*> ready;
    std::ranges::copy_if(shut, std::back_inserter(ready), CanBeOpened);
    if (ready.empty()) return nullptr;

    const bool isHasty = GetParam() == Order::Hasty;
    if (isHasty) std::ranges::reverse(ready);
    const auto preferred = std::ranges::find(ready, isHasty, IsGate);
    return preferred != ready.end() ? *preferred : ready.front();
  }

  /// Leaves it as a restart would find it once the pawns are done with it.
  static void Open(Object& thing) {
    VisualsState look = VisualsState::Final;
    if (auto* pile = thing.Find<Pile>()) pile->Remove();
    if (auto* obstacle = thing.Find<Obstacle>()) obstacle->Save();
    if (auto* master = thing.Find<BlockMaster>()) master->UnblockSlaves();
    if (auto* find = thing.Find<KeyResourceContainer>();
        find && typeid(*find) == typeid(KeyResourceContainer))
      Camp().GetKeysStorage().Add(find->GetResource());
    if (auto* shelf = thing.Find<LockedShelf>()) {
      shelf->Unlock();
      look = VisualsState::Open;
    }
    if (auto* building = thing.Find<Building>()) {
      building->Open();
      look = VisualsState::Open;
    }
    thing.Get<VisualsController>().Set(look);
  }

  void ExpectUsable(const Object& thing) const {
    const std::optional<Bounds> bounds = TapBounds(thing);
    ASSERT_TRUE(bounds) << thing.name << " has no collider to tap";
    EXPECT_GE(ExposedShare(thing, *bounds), 0.5f) << thing.name << " is behind another thing's collider";

    const Sight sight = sightLines->Of(thing.Get<AWorldObject>());
    EXPECT_GE(sight.seenShare, 0.6f) << thing.name << " is hidden behind " << sight.worstScreen;
    EXPECT_GE(sight.tappedShare, 0.8f) << "Taps on what is seen of " << thing.name << " miss it";
    EXPECT_LE(sight.stolenShare, 0.1f)
        << "Taps on what is seen of " << thing.name << " go to " << sight.thief;

    const Vec3 place = thing.Position();
    EXPECT_EQ(Get<LevelCamera>().MovementBounds().ClosestPoint(place), place)
        << "The camera cannot be brought to " << thing.name;

    const std::optional<Vec3> workPoint = WorkPoint(thing);
    const Vec3 end = EndOfWalkTo(workPoint.value_or(place));
    const Vec3 work = workPoint.value_or(bounds->ClosestPoint(end));
    EXPECT_LE(std::hypot(work.x - end.x, work.z - end.z), kReachMetres)
        << "The walk to " << thing.name << " at " << Describe(work) << " ends at " << Describe(end);
  }

  /// A spot in the zone that can be walked to from the camp, if there is one.
  static std::optional<Vec3> FindWayInto(size_t zone) {
    const auto& ground = kZoneGrounds[zone];
    for (int x = ground.x0; x <= ground.x1; x += kProbeSpacingMetres) {
      for (int z = ground.z0; z <= ground.z1; z += kProbeSpacingMetres) {
        if (NavSurface::Current()->CanReach(kFireside, Vec3(x, 0, z))) return Vec3(x, 0, z);
      }
    }
    return std::nullopt;
  }

  /// An empty zone has no fences, so nothing can be asked of it or of those after it.
  static void ExpectShutZonesSealed() {
    for (size_t zone = 0; zone < Zones().size() && !ThingsIn(*Zones()[zone]).empty(); ++zone) {
      if (Zones()[zone]->IsOpen()) continue;
      if (const std::optional<Vec3> spot = FindWayInto(zone)) {
        std::string way;
        for (const Vec3& corner : NavSurface::Current()->FindPath(kFireside, *spot)) way += Describe(corner);
        ADD_FAILURE() << Zones()[zone]->Owner().name << " can be entered before its gate opens: " << way;
      }
    }
  }

  /// Checks each thing in the first moment at which it can be tapped.
  void OpenAllThatCanBe() {
    while (AWorldObject* next = ChooseNext()) {
      for (AWorldObject* thing : shut) {
        if (!CanBeOpened(thing) || std::ranges::count(checked, thing)) continue;
        checked.push_back(thing);
        ExpectUsable(thing->Owner());
      }
      if (IsGate(next)) ExpectShutZonesSealed();

      Object& thing = next->Owner();
      Open(thing);
      std::erase(shut, next);
      if (!WorkPoint(thing) && thing.Find<Pile>()) {
        EXPECT_TRUE(NavSurface::Current()->CanReach(kFireside, thing.Position(), kReachMetres))
            << thing.name << " is worked, and spills, across a fence";
      }
    }
  }

  std::optional<SightLines> sightLines;
  std::vector<AWorldObject*> shut;
  std::vector<AWorldObject*> checked;
};

TEST_P(CityTest, EachZoneIsSealedUntilItsGateOpensAndAllInItCanBeTappedAndReached) {
  for (size_t zone = 0; zone < Zones().size(); ++zone) {
    // An empty zone has no gate to the next.
    if (zone > 0 && ThingsIn(*Zones()[zone - 1]).empty()) Zones()[zone]->Unblock();
    OpenAllThatCanBe();
    EXPECT_TRUE(Zones()[zone]->IsOpen()) << "Nothing opens zone " << zone + 1;
    EXPECT_TRUE(FindWayInto(zone)) << "Zone " << zone + 1 << " cannot be entered";
  }
  for (const AWorldObject* thing : shut) ADD_FAILURE() << thing->Owner().name << " can never be opened";
}

INSTANTIATE_TEST_SUITE_P(Orders, CityTest, testing::Values(Order::Thorough, Order::Hasty));

}  // namespace
}  // namespace Corvane::Tarnwick
