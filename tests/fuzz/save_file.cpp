#include "tests/fuzz/save_reading.h"

/// The bytes of "save.dat", before the decryption.
void Corvane::Fuzz(std::string_view input) {
  static const Saves::SaveReading reading;
  reading.Check([&] { return reading.packer.Unpack(input); });
}
