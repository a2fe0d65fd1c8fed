#include "tests/playthrough/gaits.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/inject/container.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/scenes.h"
#include "game/base/base.h"
#include "game/pawns/pawn.h"
#include "game/pawns/pawns_service.h"

namespace Corvane::Tarnwick {
namespace {

using enum Gaits::Fault;

constexpr const char* kFaultNames[Gaits::kFaultCount] = {"gliding",  "striding", "treading",
                                                         "crabbing", "shaking",  "trespassing"};
/// How long each must last to be a fault. In a throng a pawn may stop, be nudged aside or look about for a
/// moment; only a longer spell is a jam, a shove or a fit of shaking.
constexpr double kLeastSeconds[Gaits::kFaultCount] = {0.25, 0.3, 2, 1, 1, 0.5};

/// Metres a second: slower is standing, faster is going somewhere.
constexpr float kStandingSpeed = 0.3f;
constexpr float kGoingSpeed = 1.5f;
/// How far a heading may stray from the way a pawn goes.
constexpr float kMostStrayDegrees = 50;
/// A swing of the heading is counted once it has turned this far before turning back.
constexpr float kLeastSwingDegrees = 10;
/// More swings than this within the window are shaking.
constexpr int kMostSwings = 3;
constexpr double kSwingWindowSeconds = 0.5;
/// Above the ground: a pawn in a hop.
constexpr float kAloftMetres = 0.05f;
/// Farther than this from the walkable ground is off it.
constexpr float kGroundReachMetres = 0.3f;
constexpr int kFramesBetweenGroundChecks = 10;

float YawDegrees(Vec3 forward) { return glm::degrees(std::atan2(forward.x, forward.z)); }

float Wrapped(float degrees) { return std::remainder(degrees, 360.0f); }

std::string Clock(double seconds) {
  const int whole = static_cast<int>(seconds);
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace

Gaits& Gaits::Begin() { return FindInScenes<Base>()->Owner().CreateChild("Gaits").Add<Gaits>(); }

void Gaits::Update() {
  const float seconds = Time::Delta();
  if (seconds <= 0) return;
  ++frame;
  const PawnsService& pawns = Owner().NearestContainer()->Resolve<PawnsService>();
  std::erase_if(walkers, [](const Walker& walker) { return !walker.pawn; });
  for (const Ref<Pawn>& pawn : pawns.AllPawns()) {
    auto walker = std::ranges::find(walkers, pawn, &Walker::pawn);
    if (walker == walkers.end()) {
      walkers.push_back({pawn, pawn->Position(), YawDegrees(pawn->Owner().Forward())});
      continue;
    }
    Watch(*walker, seconds);
  }
}

void Gaits::Watch(Walker& walker, float seconds) {
  const Pawn& pawn = *walker.pawn;
  const Vec3 position = pawn.Position();
  const Vec3 step = position - walker.position;
  const float speed = std::hypot(step.x, step.z) / seconds;
  const float yaw = YawDegrees(pawn.Owner().Forward());
  const float turn = Wrapped(yaw - walker.yaw);
  walker.position = position;
  walker.yaw = yaw;

  const bool isOnFoot = !pawn.IsMountDino() && position.y < kAloftMetres;
  const Animator* animator = pawn.Owner().FindInChildren<Animator>();
  const bool isRunning = animator && animator->CurrentState() == "Run";
  const float stray = speed > 0 ? std::abs(Wrapped(YawDegrees(step) - yaw)) : 0;

  if (turn != 0 && (turn > 0) != (walker.swing > 0)) {
    if (std::abs(walker.swing) >= kLeastSwingDegrees) walker.swings.push_back(Time::Now());
    walker.swing = 0;
  }
  walker.swing += turn;
  while (!walker.swings.empty() && walker.swings.front() < Time::Now() - kSwingWindowSeconds)
    walker.swings.pop_front();

  Note(walker, Gliding, isOnFoot && !pawn.IsMoving() && speed > kStandingSpeed);
  Note(walker, Striding, isOnFoot && speed > kGoingSpeed && !isRunning);
  Note(walker, Treading, isOnFoot && isRunning && speed < kStandingSpeed);
  Note(walker, Crabbing, isOnFoot && speed > kGoingSpeed && stray > kMostStrayDegrees);
  Note(walker, Shaking, isOnFoot && std::ssize(walker.swings) > kMostSwings);
  if (frame % kFramesBetweenGroundChecks == 0) {
    const std::optional<Vec3> ground = NavSurface::Current()->SamplePosition(position, kGroundReachMetres);
    const bool isOnGround =
        ground && std::hypot(ground->x - position.x, ground->z - position.z) < kGroundReachMetres;
    Note(walker, Trespassing, isOnFoot && !isOnGround);
  }
}

void Gaits::Note(Walker& walker, Fault fault, bool holds) {
  const auto index = static_cast<size_t>(fault);
  double& since = walker.since[index];
  if (!holds) {
    since = -1;
    walker.noted[index] = false;
    return;
  }
  if (since < 0) since = Time::Now();
  const double seconds = Time::Now() - since;
  const Vec3 position = walker.pawn->Position();
  if (seconds >= worst[index].seconds) {
    worst[index] = {seconds, fmt::format("{} at ({:.1f}, {:.1f})", Clock(since), position.x, position.z)};
  }
  if (seconds < kLeastSeconds[index] || walker.noted[index]) return;
  walker.noted[index] = true;
  ++spells[index];
  faults.push_back(
      fmt::format("{} {} at ({:.1f}, {:.1f})", Clock(since), kFaultNames[index], position.x, position.z));
}

std::string Gaits::Report() const {
  std::string report;
  for (size_t index = 0; index < std::size(kFaultNames); ++index) {
    report +=
        fmt::format("{}: {} times; the longest spell {:.2f} s, from {}\n", kFaultNames[index], spells[index],
                    worst[index].seconds, worst[index].where.empty() ? "none" : worst[index].where);
  }
  return report;
}

}  // namespace Corvane::Tarnwick
