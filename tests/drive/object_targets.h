#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/world/outlines/outliner_info.h"

namespace Corvane {

/// Something in the world that a tap would reach: a thing in a zone, the airplane or the expedition's mount.
struct ObjectTarget {
  Ref<Object> object;
  /// Its object's name. Namesakes are told apart by what is put in front: "Zone 2/Wreck".
  std::string name;
  /// The class that takes the tap.
  std::string type;
  /// Of its first collider, in the world.
  Vec3 center;
  /// As it is drawn.
  Tarnwick::OutlineColor outline = Tarnwick::OutlineColor::None;
};

/// On screen or not, in hierarchy order. A name never changes as other objects are cleared.
std::vector<ObjectTarget> ObjectTargets();
std::optional<ObjectTarget> FindObjectTarget(std::string_view name);
/// Brings its centre and outline up to date. False when a tap would reach it no more.
bool Refresh(ObjectTarget& target);

/// A place on the screen where a tap would reach `object`: under no interface, and behind nothing else.
std::optional<Vec2> FindTapPosition(const Object& object);

}  // namespace Corvane
