/*
 * Sends agents across small maps and checks where they end, how long they take and how they look
 * on the way. A test calls Ground first, then places agents with Stand or Send, and drives them
 * with FinishWalks, which repeats WatchedStep until nobody walks. Each watched step checks the
 * limits of speed and turning and adds to totals of distance, sliding, turning and overlap, which
 * the tests then compare with their bounds. The totals run on through a whole test unless it
 * resets them.
 */
#include <fmt/format.h>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_block.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/plane.h"
#include "engine/navigation/route.h"
#include "tests/support/engine_test.h"

namespace Corvane {
namespace {

/// Walks at the game's 30 frames a second, and watches every step for what would look wrong.
class WalkingTest : public EngineTest {
 protected:
  static constexpr float kStepSeconds = 1.0f / 30;

  // Blocks are written as centre x and z, width, depth and an optional angle. The list of agents
  // is emptied because its pointers belong to the scene that was loaded before. The totals are
  // left as they are.
  void Ground(std::string_view blocks = "", std::string_view children = "") {
    scene = LoadScene(fmt::format(
        R"({{"NavSurface": {{"areas": [[-20, -20, 20, 20]]}}, "NavBlock": {{"blocks": [{}]}}, "children": [{}]}})",
        blocks, children));
    agents.clear();
  }

  // Needs a scene from Ground. The object gets its position before the agent is added, because an
  // agent that is switched on pulls its object to walkable ground, as YieldsItsObjectToOthers
  // shows.
  NavAgent& Stand(Vec2 position, float radius = 0.35f) {
    Object& object = scene->CreateChild("Agent");
    object.SetPosition(Raised(position));
    agents.push_back(&object.Add<NavAgent>());
    agents.back()->radius = radius;
    return *agents.back();
  }

  NavAgent& Send(Vec2 from, Vec2 to, float radius = 0.35f) {
    NavAgent& agent = Stand(from, radius);
    agent.SetDestination(Raised(to));
    return agent;
  }

  static Vec2 At(const NavAgent& agent) { return Flat(agent.Owner().Position()); }
  static float Miss(const NavAgent& agent, Vec2 point) { return glm::distance(At(agent), point); }
  // A new destination is only pending until the next step, so asking for HasPath alone would take
  // an agent that was just sent for one that has arrived.
  static bool IsWalking(const NavAgent* agent) { return agent->IsPathPending() || agent->HasPath(); }

  void WatchedStep() {
    // Taken before the step, since position, rotation and the state of walking all may change in
    // it. An agent that arrives in this very step still counts as walking for the limits below.
    std::vector<std::tuple<Vec2, Quat, bool>> before;
    for (NavAgent* agent : agents)
      before.emplace_back(At(*agent), agent->Owner().Rotation(), IsWalking(agent));
    engine->Step(kStepSeconds);
    for (size_t i = 0; i < agents.size(); ++i) {
      const NavAgent& agent = *agents[i];
      const auto [position, rotation, wasWalking] = before[i];
      const Vec2 step = At(agent) - position;
      // One who was not walking may not move at all, not even when pushed. A walker at speed 3.5
      // may cover 3.5 / 30 + 0.03, about 0.147, in one step.
      ASSERT_LE(glm::length(step), wasWalking ? agent.speed * kStepSeconds + 0.03f : 0);
      const float turn = AngleBetween(rotation, agent.Owner().Rotation());
      ASSERT_LE(turn, agent.angularSpeed * kStepSeconds + 0.5f);
      turnedDegrees += turn;
      walkedMetres += glm::length(step);
      // The part of the step along the agent's right-hand side is sliding, since a walker should
      // move the way it faces.
      slidMetres += std::abs(glm::dot(step, Flat(agent.Owner().Right())));
      for (size_t j = 0; j < i; ++j) {
        // Positive when two circles intersect: two radii of 0.35 at a distance of 0.6 give 0.1,
        // and a gap gives a negative number, which the maximum ignores. `j < i` takes each pair
        // once.
        const float overlap = agent.radius + agents[j]->radius - Miss(agent, At(*agents[j]));
        deepestOverlap = std::max(deepestOverlap, overlap);
        if (overlap > 0.2f) squeezedSeconds += kStepSeconds;
      }
    }
  }

  /// Returns the seconds it took.
  float FinishWalks() {
    // The limit of 60 seconds keeps a walk without end from hanging the test. Sliding is judged
    // against everything walked since the test began, not just since the last call.
    float seconds = 0;
    for (; seconds < 60 && std::ranges::any_of(agents, IsWalking); seconds += kStepSeconds) WatchedStep();
    EXPECT_LT(seconds, 60) << "A walk never ended";
    EXPECT_LE(slidMetres, 0.02f * walkedMetres);
    return seconds;
  }

  Ref<Object> scene;
  std::vector<NavAgent*> agents;
  float walkedMetres = 0;
  float slidMetres = 0;
  float turnedDegrees = 0;
  float deepestOverlap = 0;
  /// Summed over all pairs.
  float squeezedSeconds = 0;
};

TEST_F(WalkingTest, CrossesOpenGroundInAStraightLineWithoutDawdling) {
  Ground();
  NavAgent& agent = Send({-15, -18}, {12, 18});
  EXPECT_TRUE(agent.IsPathPending());
  WatchedStep();
  // The way is 27 by 36, which makes 45. The tolerance covers the step already taken.
  EXPECT_NEAR(agent.RemainingDistance(), 45, 0.5f);
  EXPECT_LT(FinishWalks(), 45 / agent.speed + 0.3f);
  EXPECT_LE(Miss(agent, {12, 18}), agent.stoppingDistance);
  EXPECT_LT(turnedDegrees, 60);
  EXPECT_EQ(agent.Velocity(), Vec3(0));
}

TEST_F(WalkingTest, NeverOrbitsANearDestinationHoweverFastOrClumsy) {
  Ground();
  NavAgent& agent = Stand({0, 0});
  // At speed 8 and 120 degrees a second, an agent that did not slow down would circle with a
  // radius of about 3.8, far wider than the way to any of these destinations.
  for (const auto [speed, angularSpeed] : {std::pair{3.5f, 720.0f}, {14, 720}, {8, 120}, {0.5f, 90}}) {
    for (Vec2 offset : {Vec2(0.1f, 0), Vec2(0.6f, 0.1f), Vec2(0, -1), Vec2(-2, 0)}) {
      agent.speed = speed;
      agent.angularSpeed = angularSpeed;
      agent.Warp({});
      agent.Owner().SetRotation(kNoRotation);
      agent.SetDestination(Raised(offset));
      turnedDegrees = 0;
      FinishWalks();
      EXPECT_LE(Miss(agent, offset), agent.stoppingDistance);
      // Enough for one turn to face a destination behind, but less than a full circle.
      EXPECT_LT(turnedDegrees, 250);
    }
  }
}

TEST_F(WalkingTest, SmallAndLargeWindThroughTheSameStreets) {
  Ground("[-4, -5, 14, 2], [5, 1, 14, 2, 10], [-3, 7, 5, 3, 40]");
  for (const float radius : {0.35f, 1.0f}) {
    // The small agent still stands at x = -4.05 when the large one comes to -6. That leaves 1.95
    // between them, more than their radii of 1.35 together, so both can reach their ends.
    NavAgent& agent = Send({-5, -10}, {-3 - 3 * radius, 13}, radius);
    turnedDegrees = 0;
    EXPECT_LT(FinishWalks(), 11);
    EXPECT_LT(Miss(agent, {-3 - 3 * radius, 13}), 0.1f);
    EXPECT_LT(turnedDegrees, 450);
  }
}

TEST_F(WalkingTest, ABlockedDestinationEndsTheWalkOnTheNearSide) {
  Ground("[0, 0, 2, 4.5], [0, 12, 40, 1]");
  const struct {
    // Each end lies about 0.4 outside the block's face: the wreck reaches x = -1, giving -1.4, and
    // the wall begins at z = 11.5, giving 11.1.
    Vec2 from, to, end;
  } cases[] = {
      {{-8, 0}, {0.2f, 0}, {-1.4f, 0}},  // in a wreck, nearer to its far side
      {{8, 1}, {0, 0}, {1.4f, 0}},       // from the other side
      {{5, 5}, {5, 16}, {5, 11.1f}},     // behind a wall
      {{5, -8}, {5, -900}, {5, -20}},    // off the map
      {{0.5f, 1.5f}, {6, -5}, {6, -5}},  // from inside the wreck
  };
  for (const auto& [from, to, end] : cases) {
    const NavAgent& agent = Send(from, to);
    FinishWalks();
    EXPECT_LT(Miss(agent, end), 0.4f) << to.x << ", " << to.y;
  }
}

TEST_F(WalkingTest, ManySentToOnePointGatherAroundIt) {
  Ground("[9, 0, 1.5, 1.5]");
  // Ten steps of 0.63 radians make nearly a full circle, so these come from all sides. The other
  // eight come in rows of three from one side, to the middle of a block, where none can stand;
  // hence their wider bound of 2.8.
  for (int i = 0; i < 10; ++i) Send(Vec2(-6, 0) + YawDirection(i * 0.63f) * 6.0f, {-6, 0});
  for (int i = 0; i < 8; ++i) Send({7 + i % 3, -8 - i / 3}, {9, 0});
  EXPECT_LT(FinishWalks(), 4.5f);
  for (int i = 0; i < 18; ++i) EXPECT_LT(Miss(*agents[i], {i < 10 ? -6 : 9, 0}), i < 10 ? 2 : 2.8f);
  EXPECT_LT(deepestOverlap, 0.15f);
}

TEST_F(WalkingTest, ThoseBornOnOneSpotPart) {
  Ground();
  for (int i = 0; i < 6; ++i) Send({0, 0}, {0, 12});
  EXPECT_LT(FinishWalks(), 6);
  // All six start with an overlap of 0.7, which would stay the maximum for good. After the reset,
  // one more step measures just how they stand at the end.
  deepestOverlap = 0;
  WatchedStep();
  EXPECT_LT(deepestOverlap, 0.05f);
}

TEST_F(WalkingTest, GoesRoundThoseWhoStandAndThroughThemWhenHemmedIn) {
  Ground();
  Stand({-6, 0});
  Stand({-6, 4}, 1);
  const NavAgent& free = Send({-6, -5}, {-6, 9});
  EXPECT_LT(FinishWalks(), 4.6f);
  EXPECT_LT(deepestOverlap, 0.02f);
  EXPECT_LT(Miss(free, {-6, 9}), 0.1f);

  // Neighbours in this ring are about 0.77 apart, which leaves a gap of 0.07 between them for a
  // walker 0.7 wide. It has to push through, so overlap is no longer checked.
  for (int i = 0; i < 8; ++i) Stand(YawDirection(i * kPi / 4));
  const NavAgent& hemmed = Send({0, 0}, {1, 7});
  EXPECT_LT(FinishWalks(), 4.5f);
  EXPECT_LT(Miss(hemmed, {1, 7}), 0.1f);
}

TEST_F(WalkingTest, GoesRoundOneWhoJoinsAndForgetsThoseWhoLeaveDuringTheWalk) {
  Ground();
  for (int i = 0; i < 6; ++i) Send({-8, 1.2f * i - 3}, {8, 1.2f * i - 3});
  const auto stepFor = [this](float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += kStepSeconds) WatchedStep();
  };
  stepFor(1);
  const auto leave = [this](size_t index) {
    agents[index]->SetEnabled(false);
    agents.erase(agents.begin() + static_cast<ptrdiff_t>(index));
  };
  // The first line leaves as one joins, in the way of the third; then the fifth and sixth leave at once.
  leave(0);
  Stand({3, -0.6f});
  stepFor(0.5f);
  // Erasing moves the later agents down, so the same index removes the fifth and then the sixth.
  // The second to fourth remain at 0 to 2, which is why the last loop reads `i - 1`.
  leave(3);
  leave(3);
  EXPECT_LT(FinishWalks(), 6);
  EXPECT_LT(deepestOverlap, 0.02f);
  for (int i = 1; i < 4; ++i) EXPECT_LT(Miss(*agents[i - 1], {8, 1.2f * i - 3}), 0.1f);
}

TEST_F(WalkingTest, TwoGroupsPassInAThreeMetreGap) {
  Ground("[-11.5, 0, 20, 4], [11.5, 0, 20, 4]");
  std::vector<Vec2> goals;
  for (int i = 0; i < 16; ++i) {
    const float side = i % 2 ? 1 : -1;
    const Vec2 from(i / 2 % 4 - 1.5f, side * (6 + i / 8));
    // The front row goes on to 12 and the back row stops at 10.5, so neither has to pass through
    // the other at the end. Agent 9, for one, walks from (-1.5, 7) to (-2.25, -10.5).
    Send(from, goals.emplace_back(from.x * 1.5f, -side * (12 - 1.5f * (i / 8))));
  }
  EXPECT_LT(FinishWalks(), 9);
  for (int i = 0; i < 16; ++i) EXPECT_LT(Miss(*agents[i], goals[i]), 0.1f);
  // Counted per pair: two pairs squeezed for one second make two seconds.
  EXPECT_LT(squeezedSeconds, 3);
  EXPECT_LT(turnedDegrees / 16, 330) << "They weave";
}

TEST_F(WalkingTest, ReplansWhenAWayClosesOrOpens) {
  // The walls leave x from -1.5 to 1.5 open, and the gate covers -2 to 2.
  Ground("[-11.5, 0, 20, 1], [11.5, 0, 20, 1]",
         R"({"name": "Gate", "NavObstacle": {"blocks": [[0, 0, 4, 1]]}})");
  Object& gate = *scene->FindChild("Gate");
  NavAgent& agent = Send({-6, -12}, {6, 8});
  RunFor(1);
  gate.SetActive(false);
  FinishWalks();
  EXPECT_LT(Miss(agent, {6, 8}), 0.1f);

  agent.SetDestination({6, 0, -8});
  RunFor(1);
  gate.SetActive(true);
  FinishWalks();
  // With the gate shut on its way back, the agent ends on its own side of the wall: 0.5 for half
  // the wall and 0.4 of clearance.
  EXPECT_LT(Miss(agent, {6, 0.9f}), 0.8f);
}

TEST_F(WalkingTest, YieldsItsObjectToOthers) {
  Ground("[0, 0, 4, 4]");
  NavAgent& agent = Send({-8, 0}, {8, 0});
  RunFor(0.5f);
  agent.Stop();
  agent.Owner().SetPosition({50, 3, 50});
  Step(5);
  EXPECT_EQ(agent.Owner().Position(), Vec3(50, 3, 50));

  agent.SetEnabled(false);
  agent.Owner().SetPosition({1.5f, 2, 0});
  agent.SetEnabled(true);
  // The block reaches x = 2, so the nearest open ground is at 2.4, and the height of 2 is dropped
  // as well.
  EXPECT_LT(glm::distance(agent.Owner().Position(), Vec3(2.4f, 0, 0)), 0.2f);

  agent.SetDestination({8, 0, 0});
  RunFor(0.2f);
  agent.Owner().SetPosition({8, 0, 2});
  // Time for the 2 metres from the new place, but not for going back to where the walk was
  // interrupted.
  EXPECT_LT(FinishWalks(), 1.2f);
  EXPECT_LT(Miss(agent, {8, 0}), 0.1f);
}

// Stepping along its own corners, on them, and straightening as a walker does, a route must always head for
// the next corner of the whole way pulled taut, and know which way that turns.
TEST_F(WalkingTest, ARouteHeadsForTheNextCornerOfTheTautWayAtEveryStep) {
  Ground("[-4, -5, 14, 2], [5, 1, 14, 2, 10], [-3, 7, 5, 3, 40], [-12, 0, 3, 3, 20]");
  const NavMesh& mesh = NavSurface::Current()->GetMesh();
  // Detour leaves out a corner closer than this to where the route starts.
  constexpr float kBesideMetres = 0.01f;
  constexpr float kStepMetres = 0.05f;
  int cornersStoodOn = 0;
  for (const auto& [from, to] : {std::pair{Vec2(-15, -10), Vec2(-3, 13)}, {{12, 15}, {-14, -6}}}) {
    Route route;
    ASSERT_TRUE(route.Plan(mesh, from, to));
    const std::vector<Vec2> planned = route.AllCorners(mesh);
    ASSERT_GE(planned.size(), 4) << "too few corners to test";
    int steps = 0;
    for (size_t leg = 1; leg < planned.size(); ++leg) {
      const Vec2 legStart = route.Start().position;
      const float length = glm::distance(legStart, planned[leg]);
      std::vector<float> stops;
      for (float along = kStepMetres; along < length; along += kStepMetres) stops.push_back(along);
      // The loop stops short of the corner. These two add a spot 0.005 before it, close enough for
      // the corner to be left out, and the corner itself.
      stops.insert(stops.end(), {length - kBesideMetres / 2, length});
      for (const float along : stops) {
        route.MoveTo(mesh, glm::mix(legStart, planned[leg], along / length));
        if (++steps % 6 == 0) route.Straighten(mesh);
        std::vector<Vec2> taut = route.AllCorners(mesh);
        const Vec2 start = taut.front();
        std::erase_if(taut, [&](Vec2 corner) { return glm::distance(corner, start) <= kBesideMetres; });
        // Erasing the start alone leaves one corner fewer than AllCorners gives. If more are gone,
        // the route stood on a corner, and the check at the end makes sure that this case did
        // occur.
        cornersStoodOn += taut.size() + 1 < route.AllCorners(mesh).size();
        if (taut.empty()) continue;
        ASSERT_LT(glm::distance(route.NextCorner(), taut[0]), 1e-4f) << "step " << steps;
        const Vec2 before = taut[0] - start;
        // A cross product of this leg and the next: from (0, 1) into (1, 0) gives 1, into (-1, 0)
        // gives -1. At the last corner there is no turn, so 0.
        const float turn =
            taut.size() < 2 ? 0
                            : glm::sign(before.y * (taut[1] - taut[0]).x - before.x * (taut[1] - taut[0]).y);
        ASSERT_EQ(route.NextTurn(), turn) << "step " << steps;
      }
    }
  }
  EXPECT_GT(cornersStoodOn, 0);
}

TEST_F(WalkingTest, EveryErrandInAClutteredTownEndsWhereItShouldAndTheSameEachTime) {
  std::vector<Vec2> ends[2];
  for (std::vector<Vec2>& run : ends) {
    Restart();
    Rng rng(5);
    const auto anywhere = [&] { return Vec2{rng.Range(-19.0f, 19.0f), rng.Range(-19.0f, 19.0f)}; };
    // A first block lets each later one begin with a comma.
    std::string blocks = "[0, 0, 1, 1]";
    for (int i = 0; i < 45; ++i) {
      const Vec2 at = anywhere();
      blocks += fmt::format(", [{}, {}, {}, {}, {}]", at.x, at.y, 0.2f + i % 3, 0.5f + i % 5, i * 37);
    }
    Ground(blocks);
    for (int i = 0; i < 30; ++i) Stand(anywhere(), i % 10 ? 0.35f : 0.9f).speed = 3.0f + i % 4;
    for (int round = 0; round < 10; ++round) {
      std::vector<Vec2> goals;
      for (NavAgent* agent : agents) {
        // The end of the found path is a point the agent can get to, while the random spot may lie
        // in a block.
        const Vec3 goal =
            NavSurface::Current()->FindPath(agent->Owner().Position(), Raised(anywhere())).back();
        agent->SetDestination(goal);
        goals.push_back(Flat(goal));
      }
      EXPECT_LT(FinishWalks(), 25);
      for (size_t i = 0; i < agents.size(); ++i) {
        EXPECT_LT(Miss(*agents[i], goals[i]), 2.5f) << "round " << round << ", agent " << i;
        run.push_back(At(*agents[i]));
      }
    }
  }
  // Compared exactly: with the same seed after a restart, not even the last digit may differ.
  EXPECT_EQ(ends[0], ends[1]);
}

}  // namespace
}  // namespace Corvane
