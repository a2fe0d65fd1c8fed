#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace Corvane {
namespace {

enum class Family { Sine, Quad, Cubic, Quart, Back, Elastic, Bounce };
enum class Side { In, Out, InOut };

constexpr float kBackPull = 1.7f;  // Swings a tenth past the end.
constexpr float kElasticPeriod = 0.3f;

/// A ball dropped from a height of 1 that keeps half its speed at each of three bounces.
float BounceHeight(float t) {
  float halfFlight = 1;
  float sinceTop = t * 2.75f;  // The fall and the three flights, in units of the fall.
  while (sinceTop > halfFlight && halfFlight > 0.125f) {
    sinceTop -= halfFlight * 1.5f;
    halfFlight /= 2;
  }
  return halfFlight * halfFlight - sinceTop * sinceTop;
}

float In(Family family, float t) {
  switch (family) {
    case Family::Sine: return 1 - std::cos(t * kPi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Back: return t * t * (t + kBackPull * (t - 1));
    case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
    case Family::Bounce: return BounceHeight(1 - t);
  }
  return t;
}

}  // namespace

float Eased(Ease ease, float t) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto family = static_cast<Family>(index / 3);
  switch (static_cast<Side>(index % 3)) {
    case Side::In: return In(family, t);
    case Side::Out: return 1 - In(family, 1 - t);
    case Side::InOut: return t < 0.5f ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
  }
  return t;
}

}  // namespace Corvane
