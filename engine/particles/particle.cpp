/*
 * Works out how one particle looks at a given age from its seed, emitter and place alone, so
 * nothing is kept from frame to frame. Drawing settles life, size and colour first and leaves
 * early if there is nothing to see. The age is then cut off at the moment of landing, and position
 * and rotation both follow from that shortened age. Each random choice has its own index into the
 * seed, so adding one does not disturb the others.
 */
#include "engine/particles/particle.h"

#include "engine/render/draw_list.h"
#include "engine/render/models/model.h"

namespace Corvane {
namespace {

constexpr float kRestingHeight = 0.06f;  // Clear of roads and whatever else is laid on the ground.
constexpr int kLandingSearchSteps = 10;
constexpr float kMomentSeconds = 0.01f;

Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

Particle::Particle(const Emitter& emitter, Seed seed, const EmitterPlace& place)
    : emitter(emitter), seed(seed), place(place) {
  // The tilt leans away from up, and the rotation from up to `direction` then carries it over. An
  // angle of 0 gives `direction` itself.
  const Quat tilt = Euler({emitter.angle.Pick(seed[Angle]), 360 * seed[Bearing].Unit(), 0});
  heading = Quat(kUp, glm::normalize(emitter.direction)) * (tilt * kUp);
}

void Particle::Draw(float ageSeconds, DrawList& list) const {
  const float shareOfLife = ageSeconds / emitter.life.Pick(seed[Life]);
  // The caller goes by the longest life, so particles that picked a shorter one are dropped here.
  // It also keeps the share below 1 for the curves and ColorAt.
  if (shareOfLife >= 1) return;
  const float size = emitter.size.Pick(seed[Size]) * emitter.sizeOverLife.Evaluate(shareOfLife) * place.scale;
  const Color color = ColorAt(shareOfLife);
  if (size <= 0 || color.a <= 0) return;

  // Only motion stops on landing; size and colour above go by the true age, so a particle at rest
  // still fades.
  const float flownSeconds = FlownSeconds(ageSeconds);
  Vec3 position = PositionAt(flownSeconds);
  if (!emitter.model) return list.Add(Billboard{.position = position, .radius = size / 2, .color = color});

  // Brought forward, so that the ground does not cut it off.
  if (emitter.facing == Facing::Viewer) position -= list.View().rotation * kForward * (size / 2);
  list.Add(MeshDraw{.mesh = &emitter.model->GetMesh(),
                    .toWorld = Compose(position, RotationAt(flownSeconds, list), Vec3(size)),
                    .tint = color,
                    .glow = emitter.glow,
                    .castsShadow = emitter.shadow});
}

Vec3 Particle::PositionAt(float ageSeconds) const {
  // How far a unit of speed, and a unit of acceleration, have carried it against the drag.
  const float drag = emitter.drag;
  // expm1 stays exact when drag times age is tiny. With drag 2 at 1 s, `coasted` is 0.43 instead
  // of 1 and `fallen` 0.28 instead of 0.5.
  const float coasted = drag > 0 ? -std::expm1(-drag * ageSeconds) / drag : ageSeconds;
  const float fallen = drag > 0 ? (ageSeconds - coasted) / drag : ageSeconds * ageSeconds / 2;

  const float along = emitter.radius.Pick(seed[Radius]) + emitter.speed.Pick(seed[Speed]) * coasted;
  const Vec3 offset = emitter.at + emitter.box * seed[Box].Signed3() / 2.f + heading * along;
  // Orbit turns about the object's own Y, so it comes before the object's rotation. Gravity is
  // subtracted after both, and so pulls down the world however the object is tilted.
  const Vec3 turned = place.rotation * AngleAxis(emitter.orbit * ageSeconds, kUp) * offset;
  return place.position + (turned - kUp * (emitter.gravity * fallen)) * place.scale;
}

float Particle::FlownSeconds(float ageSeconds) const {
  if (!emitter.lands) return ageSeconds;
  // One born below the resting height lands at its birth height instead. This also guarantees that
  // time 0 is not below the floor, where the search starts.
  const float floor = std::min(kRestingHeight, PositionAt(0).y);
  if (PositionAt(ageSeconds).y >= floor) return ageSeconds;

  // Searched over the whole life, so that the answer does not change from frame to frame.
  float above = 0;
  float below = emitter.life.most;
  // Halves the interval each time: a life of 2 s is narrowed to about 0.002 s. `above` stays a
  // time at which the particle was not yet below the floor, so returning it does not sink it.
  for (int step = 0; step < kLandingSearchSteps; ++step) {
    const float middle = (above + below) / 2;
    (PositionAt(middle).y >= floor ? above : below) = middle;
  }
  return above;
}

Quat Particle::RotationAt(float flownSeconds, const DrawList& list) const {
  const float pace = seed[Spin].Signed();
  // Keeps every spin at half of `spin` or more, in either direction: a pace of 0.2 becomes 0.6,
  // and -0.2 becomes -0.6.
  const float turn = 360 * seed[Attitude].Unit() + emitter.spin * (pace + glm::sign(pace)) / 2 * flownSeconds;
  switch (emitter.facing) {
    case Facing::Tumbling:
      return AngleAxis(turn, Euler(seed[SpinAxis].Signed3() * 180.f) * kUp) *
             Euler(seed[Attitude].Signed3() * 180.f);
    case Facing::Flight:
      // Taken from two nearby positions, so that gravity, drag and orbit all bend it.
      return LookRotation(Normalized(PositionAt(flownSeconds + kMomentSeconds) - PositionAt(flownSeconds)));
    case Facing::Level: return place.rotation * AngleAxis(turn, kUp);
    case Facing::Viewer: return list.View().rotation * AngleAxis(-90, kRight) * AngleAxis(turn, kUp);
  }
  return kNoRotation;
}

Color Particle::ColorAt(float shareOfLife) const {
  const std::vector<Tone>& stops = emitter.colorOverLife;
  // Stops are spread evenly over the life. With three, a share of 0.75 gives 1.5: halfway from the
  // second to the third. With one, both ends are that stop.
  const float along = shareOfLife * static_cast<float>(stops.size() - 1);
  const auto stop = static_cast<size_t>(along);
  const Color aged =
      Lerp(stops[stop].Resolve(), stops[std::min(stop + 1, stops.size() - 1)].Resolve(), glm::fract(along));
  const Color color = emitter.colors[seed[Tint].Below(emitter.colors.size())].Resolve() * aged;
  return color.WithAlpha(color.a * emitter.alphaOverLife.Evaluate(shareOfLife));
}

}  // namespace Corvane
