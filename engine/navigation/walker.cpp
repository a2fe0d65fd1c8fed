#include "engine/navigation/walker.h"

#include "engine/navigation/avoidance.h"
#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/plane.h"
#include "engine/scene/object.h"

namespace Corvane {
namespace {

constexpr float kArrivalMetres = 0.02f;
constexpr float kClaimMetres = 4;
constexpr int kMostClaims = 4;
constexpr float kNearEnoughMetres = 1.2f;

constexpr float kHorizonMetres = 3.3f;
/// Even when held up it is expected to go on at this share of its speed, so others queue behind it.
constexpr float kLeastIntentShare = 0.4f;
constexpr float kCornerRoomMetres = 0.3f;
constexpr float kStraightenSeconds = 0.2f;

/// From standing to full speed, and back.
constexpr float kStartSeconds = 0.12f;
/// The least time it keeps between itself and a collision.
constexpr float kHeadwaySeconds = 0.2f;
constexpr float kStandOffMetres = 0.05f;
/// The part of a turn still to make shrinks by e in this time.
constexpr float kTurnEaseSeconds = 0.07f;

/// It is stalled until it has gained as much ground as this long a walk at full speed would.
constexpr float kProgressSeconds = 0.08f;
constexpr float kPatienceSeconds = 0.35f;
constexpr float kSqueezeSeconds = 0.8f;
constexpr float kGiveUpSeconds = 4;

}  // namespace

void Walker::Begin(Vec2 newDestination) {
  if (state == State::Standing) heading = course = YawOf(Flat(agent.Owner().Forward()));
  state = State::AwaitingRoute;
  destination = newDestination;
  spotsClaimed = 0;
  stalledSeconds = 0;
}

void Walker::Halt() {
  state = State::Standing;
  pace = squeeze = 0;
  intent = Vec2(0);
}

void Walker::FollowObject() {
  // More than the rounding on the way through a parent's transform.
  constexpr float kMovedMetres = 0.01f;
  const Vec2 actual = Flat(agent.Owner().Position());
  if (glm::distance(actual, position) < kMovedMetres) return;
  position = actual;
  if (state == State::Walking) state = State::AwaitingRoute;
}

float Walker::Radius() const { return agent.radius; }

Vec2 Walker::Velocity() const { return YawDirection(heading) * pace; }

std::optional<Vec2> Walker::ClaimedSpot() const {
  if (state == State::Standing) return position;
  return spotsClaimed > 0 ? std::optional(route.End().position) : std::nullopt;
}

float Walker::RemainingDistance() const {
  return state == State::Walking ? glm::distance(position, route.Start().position) + route.Length() : 0;
}

void Walker::Step(Crowd& crowd, float seconds) {
  if (!KeepRouteCurrent(crowd)) return;
  ClaimSpot(crowd);
  if (seconds > 0 && !IsDone()) {
    Walk(crowd, seconds);
    TrackProgress(seconds);
  }
  if (IsDone()) Halt();
}

bool Walker::KeepRouteCurrent(Crowd& crowd) {
  const NavMesh& mesh = crowd.Mesh();
  if (state == State::AwaitingRoute) {
    if (!crowd.TakeTurnToPlan()) return false;
  } else if (meshVersion == mesh.Version() || (route.IsIntact(mesh) && !crowd.TakeTurnToReconsider())) {
    return true;
  }
  spotsClaimed = 0;
  isDisplaced = false;
  meshVersion = mesh.Version();
  state = State::Walking;
  if (!Plan(mesh, destination)) Halt();
  return state == State::Walking;
}

bool Walker::Plan(const NavMesh& mesh, Vec2 to) {
  if (!route.Plan(mesh, position, to)) return false;
  if (glm::distance(position, route.Start().position) < kArrivalMetres) position = route.Start().position;
  leastRemaining = RemainingDistance();
  return true;
}

void Walker::ClaimSpot(const Crowd& crowd) {
  if (spotsClaimed >= kMostClaims || RemainingDistance() > kClaimMetres) return;
  if (spotsClaimed > 0 && !crowd.IsStoodOn(route.End().position, *this)) return;

  // Only now is it clear from which side it comes.
  Plan(crowd.Mesh(), destination);
  const Vec2 spot = crowd.FreeSpotNear(route.End(), destination, *this);
  isDisplaced = spot != route.End().position;
  if (isDisplaced) Plan(crowd.Mesh(), spot);
  ++spotsClaimed;
}

void Walker::Walk(const Crowd& crowd, float seconds) {
  const NavMesh& mesh = crowd.Mesh();
  if ((secondsSinceStraightened += seconds) >= kStraightenSeconds) {
    secondsSinceStraightened = 0;
    route.Straighten(mesh);
  }

  const bool isOffRoute = IsOffRoute();
  const float distanceLeft = isOffRoute ? glm::distance(position, route.Start().position) : route.Length();
  Avoidance avoidance(agent.speed, std::min(kHorizonMetres, distanceLeft));
  if (isOffRoute) {
    course = YawOf(route.Start().position - position);
  } else {
    if (squeeze < 1) crowd.ShowNeighbours(*this, 1 - squeeze, avoidance);
    course = avoidance.ChooseYaw(mesh, route.Start(), WantedYaw(crowd), course);
  }
  Turn(distanceLeft, seconds);
  SetPace(avoidance, distanceLeft, seconds);
  intent = YawDirection(course) * std::max(pace, kLeastIntentShare * agent.speed);

  position += Velocity() * seconds;
  if (!isOffRoute) route.MoveTo(mesh, position);
  if (!isOffRoute || glm::distance(position, route.Start().position) < kArrivalMetres) {
    position = route.Start().position;
  }
  agent.Owner().SetPosition(Raised(position, crowd.GroundHeight()));
  agent.Owner().SetRotation(glm::angleAxis(heading, kUp));
}

float Walker::WantedYaw(const Crowd& crowd) const {
  const Vec2 toCorner = route.NextCorner() - position;
  const float direct = YawOf(toCorner);
  if (route.NextTurn() == 0) return direct;

  // Swinging wide rounds the turn, and keeps a body too large for the mesh out of the wall.
  const float distance = glm::length(toCorner);
  const float room = std::max(kCornerRoomMetres, agent.radius - crowd.Clearance());
  const float swing = -route.NextTurn() * std::asin(std::min(room / distance, 0.5f));
  const float clear = crowd.Mesh().ClearDistance(route.Start(), YawDirection(direct + swing), distance);
  return direct + swing * (clear / distance);
}

void Walker::Turn(float distanceLeft, float seconds) {
  // Near the end the turn must be over well before the walk is.
  const float easeSeconds = std::min(kTurnEaseSeconds, distanceLeft / (3 * agent.speed));
  const float eased = TurnBetween(heading, course) * (1 - std::exp(-seconds / easeSeconds));
  const float most = glm::radians(agent.angularSpeed) * seconds;
  heading = TurnBetween(0, heading + std::clamp(eased, -most, most));
}

void Walker::SetPace(const Avoidance& avoidance, float distanceLeft, float seconds) {
  const float acceleration = agent.speed / kStartSeconds;
  const float error = std::abs(TurnBetween(heading, course));
  const float facing = agent.speed * std::max(std::cos(error), 0.0f);
  const float braking = std::sqrt(2 * acceleration * distanceLeft);
  // Any faster, and the end would lie inside its turning circle.
  const float turning = glm::radians(agent.angularSpeed) * distanceLeft / (4 * std::sin(error) + 0.01f);
  const float free = avoidance.FreeDistance(YawDirection(heading), Avoidance::Purpose::Braking);
  const float headway =
      free < distanceLeft ? std::max(free - kStandOffMetres, 0.0f) / kHeadwaySeconds : agent.speed;
  pace = std::min({pace + acceleration * seconds, facing, braking, turning, headway, distanceLeft / seconds});
}

void Walker::TrackProgress(float seconds) {
  stalledSeconds += seconds;
  if (RemainingDistance() < leastRemaining - agent.speed * kProgressSeconds) {
    leastRemaining = RemainingDistance();
    stalledSeconds = 0;
  }
  squeeze = Clamp01(squeeze + (stalledSeconds > kPatienceSeconds ? seconds : -seconds) / kSqueezeSeconds);
}

bool Walker::IsDone() const {
  const float remaining = RemainingDistance();
  if (remaining <= std::max(agent.stoppingDistance, kArrivalMetres)) return true;
  if (isDisplaced && remaining < kNearEnoughMetres && stalledSeconds > kPatienceSeconds / 2) return true;
  const float aboutTurnSeconds = 180 / agent.angularSpeed;
  return stalledSeconds > kGiveUpSeconds + aboutTurnSeconds;
}

}  // namespace Corvane
