/*
 * Drives a bare Detour crowd whose agents walk from goal to goal. The constructor places each
 * agent on a first goal but gives it no target, so the first `SendOnThoseWhoArrived` sends them
 * all off.
 */
#include "tests/bench/bare_crowd.h"

#include "engine/navigation/plane.h"

namespace Corvane {
namespace {

constexpr float kArrivalMetres = 1;
constexpr dtCrowdAgentParams kAgent{.radius = 0.35f,
                                    .height = 2,
                                    .maxAcceleration = 30,
                                    .maxSpeed = 3.5f,
                                    .collisionQueryRange = 4,
                                    .pathOptimizationRange = 10,
                                    .separationWeight = 2,
                                    .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE |
                                                   DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS |
                                                   DT_CROWD_OPTIMIZE_TOPO};

}  // namespace

BareCrowd::BareCrowd(const NavMesh& mesh, int64_t agentCount, std::function<Vec3(int)> nextGoal)
    : mesh(mesh), nextGoal(std::move(nextGoal)), walks(agentCount) {
  crowd.init(static_cast<int>(agentCount), kAgent.radius, &mesh.Polygons());
  for (int i = 0; i < agentCount; ++i) {
    const Vec3 start = Raised(NextGoal(i).position);
    // A new crowd fills its slots in order, so agent `i` gets index `i`, by which `walks` and
    // `getAgent` find it.
    crowd.addAgent(&start.x, &kAgent);
  }
}

void BareCrowd::SendOnThoseWhoArrived() {
  for (int i = 0; i < std::ssize(walks); ++i) {
    const dtCrowdAgent& agent = *crowd.getAgent(i);
    const float left = std::hypot(agent.npos[0] - agent.targetPos[0], agent.npos[2] - agent.targetPos[2]);
    // States up to `FAILED` mean no target or a failed request, so such agents get a new goal
    // wherever they stand.
    if (agent.targetState > DT_CROWDAGENT_TARGET_FAILED && left > kArrivalMetres) continue;
    const NavPoint goal = NextGoal(i);
    const Vec3 position = Raised(goal.position);
    crowd.requestMoveTarget(i, goal.polygon, &position.x);
  }
}

// `nextGoal` receives this agent's walk count, which rises by one per call, the starting place
// included.
NavPoint BareCrowd::NextGoal(int agent) { return mesh.Nearest(Flat(nextGoal(walks[agent]++))).value(); }

}  // namespace Corvane
