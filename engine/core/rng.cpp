/*
 * Steps one 64-bit counter and scrambles it; the other draws all go through Next, so the order of
 * calls decides the numbers.
 */
#include "engine/core/rng.h"

#include <cmath>

#include <fmt/format.h>

namespace Corvane {

uint64_t Rng::Next() {
  uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

// A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and rounding never reaches 1.
float Rng::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

float Rng::Range(float min, float max) { return Lerp(min, max, Value()); }

int Rng::Range(int min, int max) {
  if (max <= min) return min;
  return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
}

Vec2 Rng::InsideUnitCircle() {
  // The root spreads points evenly over the area; a plain radius would crowd the centre.
  const float radius = std::sqrt(Value());
  const float angle = Range(0.0f, 2 * kPi);
  return radius * Vec2(std::cos(angle), std::sin(angle));
}

std::string Rng::Guid() {
  const uint64_t high = Next();
  const uint64_t low = Next();
  // The fixed 4 and the leading bits 10 of the fourth group mark a random (version 4) UUID.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                     ((low >> 48) & 0x3fff) | 0x8000, low & 0xffffffffffff);
}

}  // namespace Corvane
