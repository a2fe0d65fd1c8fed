/*
 * Works out an emitter's timing and limits directly from its fields, with no state that advances.
 * Birth times and birth counts are inverses of each other, and drawing relies on both to find the
 * particles alive at a moment.
 */
#include "engine/particles/emitter.h"

#include "engine/assets/data_codec.h"

namespace Corvane {
namespace {

constexpr size_t kMostParticles = 1000;

}  // namespace

void Spread::ReadData(const DataNode& node) {
  const Vec2 ends = node.IsNumber() ? Vec2(node.AsFloat()) : Read<Vec2>(node);
  if (ends.x > ends.y) node.Fail("the least must come first");
  *this = {ends.x, ends.y};
}

double Emitter::BirthSeconds(int64_t particle) const {
  return delay + (particle < burst ? 0 : static_cast<double>(particle - burst) / rate);
}

// The 1 is the stream's first particle, born at `delay` together with the burst. With delay 1,
// burst 3 and rate 2, the count at 1.5 s is 3 + 1 + 1 = 5, and particle 4 is indeed born at 1.5 s.
int64_t Emitter::BornBy(double seconds, bool loops) const {
  if (seconds < delay) return 0;
  if (rate == 0) return burst;
  return burst + 1 + static_cast<int64_t>((std::min(seconds, LastBirthSeconds(loops)) - delay) * rate);
}

double Emitter::LastBirthSeconds(bool loops) const {
  if (rate == 0) return delay;
  return loops ? INFINITY : delay + duration;
}

// Sizes the ring of birthplaces in ParticleEffect; any smaller than the number alive, and living
// particles would share a slot.
size_t Emitter::MostAlive() const { return burst + static_cast<size_t>(rate * life.most) + 2; }

// Drag is left out because it only shortens the flight, and orbit because it keeps the distance.
float Emitter::ReachMetres() const {
  const float flight = (std::max(speed.most, -speed.least) + std::abs(gravity) * life.most / 2) * life.most;
  return glm::length(at) + glm::length(box) + radius.most + flight + size.most;
}

// Particle relies on these: it divides by the life, normalizes the direction and indexes both
// colour lists.
void Emitter::Validate() const {
  CheckField(burst >= 0 && rate >= 0 && (burst > 0 || rate > 0), "burst", "or the rate must be above 0");
  CheckField(life.least > 0, "life", "must be above 0");
  CheckField(duration >= 0, "duration", "must not be below 0");
  CheckField(drag >= 0, "drag", "must not be below 0");
  CheckField(MostAlive() <= kMostParticles, "rate", "gives too many particles at a time");
  CheckField(Normalized(direction) != Vec3(0), "direction", "must not be zero");
  CheckField(!colors.empty(), "colors", "needs at least one");
  CheckField(!colorOverLife.empty(), "colorOverLife", "needs at least one");
}

}  // namespace Corvane
