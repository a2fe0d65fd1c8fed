#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Corvane {

/// Repeatable variety for art. A seed has no state: `seed[i]` is a new seed that depends on nothing but
/// the two, so the look of one thing never depends on what was built before it.
class Seed {
 public:
  constexpr Seed() = default;
  constexpr explicit Seed(uint32_t value) : value(value) {}

  constexpr Seed operator[](int64_t index) const {
    uint32_t mixed = value * 0x9e3779b1u + static_cast<uint32_t>(index) + 0x7f4a7c15u;
    mixed = (mixed ^ (mixed >> 16)) * 0x7feb352du;
    mixed = (mixed ^ (mixed >> 15)) * 0x846ca68bu;
    return Seed(mixed ^ (mixed >> 16));
  }

  constexpr Seed operator[](Seed other) const { return (*this)[other.value]; }

  /// From 0 up to, but not including, 1.
  constexpr float Unit() const { return static_cast<float>((*this)[-1].value >> 8) / (1 << 24); }
  /// From -1 to 1.
  constexpr float Signed() const { return Unit() * 2 - 1; }
  Vec3 Signed3() const { return {(*this)[0].Signed(), (*this)[1].Signed(), (*this)[2].Signed()}; }
  /// Evenly spread over the disc of radius 1.
  Vec2 InDisc() const {
    const float angle = (*this)[0].Unit() * 2 * kPi;
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt((*this)[1].Unit());
  }
  constexpr size_t Below(size_t count) const { return (*this)[-1].value % count; }

 private:
  uint32_t value = 0;
};

}  // namespace Corvane
