#pragma once

#include <cstdlib>

#include <gtest/gtest.h>

namespace Corvane::Tarnwick {

/// The seeds from 1 to `usualCount`. TARNWICK_SEEDS=40 tries that many instead.
inline auto SeedRange(int usualCount) {
  const char* count = std::getenv("TARNWICK_SEEDS");
  return testing::Range(1, (count ? std::atoi(count) : usualCount) + 1);
}

}  // namespace Corvane::Tarnwick
