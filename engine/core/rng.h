#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace Corvane {

/// A small random generator (SplitMix64) that gives the same numbers for a seed on every platform.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state(seed) {}

  uint64_t Next();
  /// From 0 up to, not including, 1.
  float Value();
  float Range(float min, float max);
  /// From `min` up to, not including, `max`; `min` when the range is empty.
  int Range(int min, int max);
  Vec2 InsideUnitCircle();
  /// 36 characters: lowercase hexadecimal digits in groups of 8-4-4-4-12.
  std::string Guid();

 private:
  uint64_t state;
};

/// FNV-1a. Identifiers in saves are derived with it, so it must never change.
constexpr uint64_t StableHash(std::string_view text) {
  uint64_t hash = 0xcbf29ce484222325;
  for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
  return hash;
}

}  // namespace Corvane
