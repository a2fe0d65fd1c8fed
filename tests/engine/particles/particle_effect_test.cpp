/*
 * Plays effects written as JSON and checks how long they last, how many particles they show and
 * where these lie. Load gives the effect of a fresh scene, time passes through RunFor or Step, and
 * Draw collects what the stage would show. IsPlaying is checked apart from drawing, since an
 * effect must also end when nobody sees it.
 */
#include "engine/particles/particle_effect.h"

#include "tests/support/engine_test.h"

namespace Corvane {
namespace {

class ParticleEffectTest : public EngineTest {
 protected:
  ParticleEffect& Load(std::string_view effect) {
    return LoadScene(fmt::format(R"({{"ParticleEffect": {}}})", effect)).Get<ParticleEffect>();
  }

  const DrawList& Draw() { return engine->Get<Stage>().Collect({.halfSize = Vec2(50)}); }
};

TEST_F(ParticleEffectTest, PlaysUntilItsLastParticleDiesWithoutBeingDrawn) {
  // The second emitter stops at 0.5 + 1 = 1.5, and its last particle may live 0.5 more. So the
  // effect is over by 2.0, between the two checks at 1.9 and 2.1.
  ParticleEffect& effect = Load(R"({"emitters": [{"burst": 3, "life": 1, "size": 1},
    {"delay": 0.5, "rate": 10, "duration": 1, "life": [0.2, 0.5], "size": 1}]})");
  EXPECT_FALSE(effect.IsPlaying());
  effect.Play();
  RunFor(1.9f);
  EXPECT_TRUE(effect.IsPlaying());
  RunFor(0.2f);
  EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleEffectTest, ALoopRunsOnceHoweverOftenItIsPlayedAndDiesAwayWhenStopped) {
  ParticleEffect& effect =
      Load(R"({"loop": true, "playOnEnable": true, "emitters": [{"rate": 10, "life": 1, "size": 1}]})");
  effect.Play();
  RunFor(5.05f);
  // Ten a second that live one second make ten at a time; a second run started by Play would make
  // it twenty. The odd 0.05 keeps the count away from the moment of a birth.
  EXPECT_EQ(Draw().Billboards().size(), 10);
  effect.Stop();
  RunFor(0.5f);
  EXPECT_EQ(Draw().Billboards().size(), 5);
  RunFor(0.6f);
  EXPECT_FALSE(effect.IsPlaying());

  effect.Play();
  effect.Owner().SetActive(false);
  EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleEffectTest, ItsChildrenPlayWithItAfterTheirDelays) {
  auto& effect = LoadScene(R"({"ParticleEffect": {"emitters": []}, "children": [
    {"name": "Late", "ParticleEffect": {"delay": 1, "emitters": [{"burst": 3, "life": 1, "size": 1}]}}]})")
                     .Get<ParticleEffect>();
  effect.Play();
  // At 0.8 the child still waits, yet the parent must already count as playing. At 1.6 its three
  // particles are out, and they die at 2.0, before the last check at 2.1.
  for (const size_t drawn : {0, 3}) {
    RunFor(0.8f);
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_EQ(Draw().Billboards().size(), drawn);
  }
  RunFor(0.5f);
  EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleEffectTest, OnlyLocalParticlesFollowTheObject) {
  ParticleEffect& effect = Load(R"({"playOnEnable": true, "emitters": [
    {"burst": 1, "life": 1, "size": 1}, {"burst": 1, "life": 1, "size": 1, "local": true}]})");
  Draw();
  effect.Owner().SetPosition(kRight);
  Step();
  const std::vector<Billboard>& spots = Draw().Billboards();
  ASSERT_EQ(spots.size(), 2);
  // Billboards come in the order of the emitters: the free particle stays where it was born, the
  // local one moves along.
  EXPECT_EQ(spots[0].position, Vec3(0));
  EXPECT_EQ(spots[1].position, kRight);
}

TEST_F(ParticleEffectTest, WhatLandsLiesStillOnTheGround) {
  Load(R"({"playOnEnable": true, "emitters": [
    {"burst": 1, "life": 3, "size": 1, "angle": 30, "speed": 4, "gravity": 10, "lands": true}]})");
  RunFor(1);
  const Vec3 landed = Draw().Billboards().at(0).position;
  // A throw at speed 4 lands after 4² · sin 60° / 10, about 1.39.
  EXPECT_NEAR(glm::length(landed), 1.39f, 0.05f);
  RunFor(1);
  EXPECT_EQ(Draw().Billboards().at(0).position, landed);
}

TEST_F(ParticleEffectTest, EveryShippedEffectShowsSomethingAndLeavesTheDiceAlone) {
  // A copy of the shared generator. If an effect drew from the shared one, the next numbers would
  // differ.
  Rng untouched = Random();
  for (const std::string& path : Resources::Current().List("Effects")) {
    Object& object = LoadScene(fmt::format(R"({{"template": "{}"}})", path), path);
    object.Get<ParticleEffect>().Play();
    RunFor(0.3f);
    EXPECT_FALSE(Draw().Meshes().empty()) << path;
    object.Destroy();
  }
  EXPECT_EQ(Random().Next(), untouched.Next());
}

}  // namespace
}  // namespace Corvane
