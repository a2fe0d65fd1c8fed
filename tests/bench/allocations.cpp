#include "tests/bench/allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

/// Of every thread, for a frame's work is shared among several.
std::atomic<int64_t> allocationCount = 0;

}  // namespace

int64_t Corvane::AllocationCount() { return allocationCount; }

// The address sanitizer brings its own, and a count made under it would mean nothing.
#if !__has_feature(address_sanitizer)

void* operator new(std::size_t size) {
  allocationCount.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

#endif
