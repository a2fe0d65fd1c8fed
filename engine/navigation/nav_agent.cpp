/*
 * Turns the calls on a component into orders to its Walker, which holds the state of the walk, and
 * converts between world positions and points on the plane. Enabling enters the walker in the
 * engine's Crowd; disabling halts it, notes where the object stands and takes it out again.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/plane.h"
#include "engine/navigation/walker.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace Corvane {

NavAgent::NavAgent() : walker(std::make_unique<Walker>(*this)) {}

NavAgent::~NavAgent() = default;

void NavAgent::SetDestination(Vec3 destination) {
  if (IsRunning()) walker->Begin(Flat(destination));
}

void NavAgent::Stop() { walker->Halt(); }

void NavAgent::Warp(Vec3 position) {
  Stop();
  NavSurface* surface = NavSurface::Current();
  // With no surface, or nowhere to walk, the object goes exactly where it was asked to.
  Owner().SetPosition(surface ? surface->NearestWalkable(position).value_or(position) : position);
}

bool NavAgent::IsPathPending() const { return walker->GetState() == Walker::State::AwaitingRoute; }

bool NavAgent::HasPath() const { return walker->GetState() == Walker::State::Walking; }

float NavAgent::RemainingDistance() const { return walker->RemainingDistance(); }

Vec3 NavAgent::Velocity() const { return Raised(walker->Velocity()); }

void NavAgent::Validate() const {
  CheckField(angularSpeed > 0, "angularSpeed", "must be above 0");
  CheckField(radius > 0, "radius", "must be above 0");
}

void NavAgent::OnEnable() {
  // Nothing is noted before the first enabling, so an object is not shifted from where it was
  // placed.
  if (disabledAt && *disabledAt != Owner().Position()) Warp(Owner().Position());
  Engine::Current().Get<Crowd>().Add(*walker);
}

void NavAgent::OnDisable() {
  Stop();
  disabledAt = Owner().Position();
  Engine::Current().Get<Crowd>().Remove(*walker);
}

}  // namespace Corvane
