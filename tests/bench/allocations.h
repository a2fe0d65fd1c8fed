#pragma once

#include <cstdint>

namespace Corvane {

/// How often this thread has called `operator new`.
int64_t AllocationCount();

}  // namespace Corvane
