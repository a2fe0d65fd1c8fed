/*
 * Works out which world objects a tap would reach, and where on the screen to tap them.
 * `ObjectTargets` walks the active scene, names every receiver and keeps those that `Refresh`
 * accepts, while `FindTapPosition` tries sample points on an object's colliders with raycasts.
 * Both rest on `TapColliders` and `TappedThrough`, which settle for which object a hit on a
 * collider counts. Targets are copies of a moment, so their centre and outline go stale until
 * `Refresh` is called again.
 */
#include "tests/drive/object_targets.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/camera/camera.h"
#include "engine/core/type_name.h"
#include "engine/input/input.h"
#include "engine/physics/raycast.h"
#include "engine/render/outline.h"
#include "engine/scene/scenes.h"
#include "game/base/airdrops/airplane.h"
#include "game/base/dinos/tamed_dinos.h"
#include "game/world/interaction/clickable.h"
#include "game/world/objects/building.h"
#include "game/world/outlines/outline_settings.h"
#include "game/world/outlines/outliner.h"
#include "tests/drive/namesakes.h"

namespace Corvane {
namespace {

using namespace Tarnwick;

/// The component on `object` that one of the raycasters looks for, or null.
const Component* TapReceiver(const Object& object) {
  // The order decides which component is reported when an object has several: `IClickable` comes
  // first.
  if (const auto* clickable = object.Find<IClickable>()) return dynamic_cast<const Component*>(clickable);
  if (const auto* airplane = object.Find<Airplane>()) return airplane;
  return object.Find<TamedParasaurolophus>();
}

// A collider whose own object takes no taps counts for the rigid body it is attached to. One with
// a receiver of its own counts for its own object, even under such a body.
const Object& TappedThrough(const Collider& collider) {
  const RigidBody* body = collider.AttachedBody();
  return body && !TapReceiver(collider.Owner()) ? body->Owner() : collider.Owner();
}

std::vector<Collider*> TapColliders(const Object& object) {
  std::vector<Collider*> colliders = object.FindAllInChildren<Collider>();
  // The search goes through all children, so colliders that count for another object are dropped
  // here, along with those not running.
  std::erase_if(colliders, [&](const Collider* collider) {
    return !collider->IsRunning() || &TappedThrough(*collider) != &object;
  });
  return colliders;
}

bool Reaches(Vec2 position, const Collider& collider) {
  const Rect screen{Vec2(0), Engine::Current().screenSize};
  if (!screen.Contains(position) || Engine::Current().Get<Input>().IsOverUI(position)) return false;
  const Ray ray = Camera::Main()->ScreenPointToRay(position);
  // Each kind of target answers a tap by itself, so the airplane would put its offer over the card.
  if (collider.layer != Layer::Airplane && Raycast(ray, {Layer::Airplane})) return false;
  // The ray looks only at the collider's own layer. Comparing the tapped objects, not the
  // colliders, lets a hit on another collider of the same object count.
  const auto hit = Raycast(ray, {collider.layer});
  return hit && &TappedThrough(*hit->collider) == &TappedThrough(collider);
}

/// The settings' name of the colour nearest to `color`. Steady and blinking yellow look alike.
OutlineColor NameOf(Color color) {
  const auto& settings = Resources::Current().Load<OutlineSettings>("Settings/_TW/OutlineSettings");
  const auto distance = [&](OutlineColor name) {
    const Color named = settings.ToColor(name);
    return glm::distance(Vec3(named.r, named.g, named.b), Vec3(color.r, color.g, color.b));
  };
  // White is the starting guess and wins ties. The result is never `None` or blinking yellow,
  // which is why `DrawnOutline` asks an `Outliner` first.
  OutlineColor nearest = OutlineColor::White;
  for (const OutlineColor name : {OutlineColor::Red, OutlineColor::Yellow}) {
    if (distance(name) < distance(nearest)) nearest = name;
  }
  return nearest;
}

/// The outline on or under `object`, whether an `Outliner` drives it or its owner switches it itself.
OutlineColor DrawnOutline(const Object& object) {
  const Outline* outline = object.FindInChildren<Outline>(Among::All);
  if (!outline || !outline->IsRunning()) return OutlineColor::None;
  if (const auto* outliner = object.Find<Outliner>()) return outliner->Shown();
  return NameOf(outline->color);
}

bool IsShutIn(const Object& object) {
  // Starting at the parent keeps a building from being shut in by itself.
  const auto* building = object.Parent()->FindInParents<Building>();
  return building && !building->IsOpen();
}

}  // namespace

// On false the target keeps its old centre and outline.
bool Refresh(ObjectTarget& target) {
  if (!target.object) return false;
  const std::vector<Collider*> colliders = TapColliders(*target.object);
  if (colliders.empty() || IsShutIn(*target.object)) return false;
  target.center = colliders.front()->WorldBounds().center;
  target.outline = DrawnOutline(*target.object);
  return true;
}

std::vector<ObjectTarget> ObjectTargets() {
  std::vector<ObjectTarget> targets;
  Engine::Current().Get<Scenes>().Active().Visit(Among::All, [&](Object& object) {
    if (const Component* receiver = TapReceiver(object)) {
      targets.push_back({.object = object, .name = object.name, .type = ShortTypeName(typeid(*receiver))});
    }
  });
  // Names are settled over all receivers before the filter runs. If the first of two namesakes
  // cannot be tapped, the second still keeps its prefix, so its name does not depend on what is
  // tappable now.
  MakeNamesUnique(targets, [](const ObjectTarget& target) -> Object& { return *target.object; });

  std::vector<ObjectTarget> tappable;
  for (ObjectTarget& target : targets) {
    if (Refresh(target)) tappable.push_back(std::move(target));
  }
  return tappable;
}

// The match is exact, prefix included. A bare name that several objects share finds none of them.
std::optional<ObjectTarget> FindObjectTarget(std::string_view name) {
  const std::vector<ObjectTarget> targets = ObjectTargets();
  const auto found = std::ranges::find(targets, name, &ObjectTarget::name);
  return found == targets.end() ? std::nullopt : std::optional(*found);
}

std::optional<Vec2> FindTapPosition(const Object& object) {
  // Shares of a collider's size, from its centre.
  constexpr float kOffsets[] = {0, 0.35f, -0.35f};
  // Up to 27 points per collider are tried, the centre first. On an axis where the bounds are 2
  // long they lie at 0, 0.7 and -0.7, inside the faces at 1 and -1. The first point that reaches
  // the object wins.
  for (const Collider* collider : TapColliders(object)) {
    const Bounds bounds = collider->WorldBounds();
    for (const float x : kOffsets) {
      for (const float z : kOffsets) {
        for (const float y : kOffsets) {
          const Vec2 position =
              Camera::Main()->WorldToScreenPoint(bounds.center + bounds.size * Vec3(x, y, z));
          if (Reaches(position, *collider)) return position;
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace Corvane
