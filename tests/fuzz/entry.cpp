/*
 * Hands the bytes of each libFuzzer input to Fuzz as text.
 */
#include "tests/fuzz/fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  Corvane::Fuzz({reinterpret_cast<const char*>(bytes), size});
  return 0;
}
