#include "framework/saves/file/bson_codec.h"
#include "tests/fuzz/save_reading.h"

/// The document behind the encryption, which mutating the file hardly ever reaches.
void Corvane::Fuzz(std::string_view input) {
  static const Saves::SaveReading reading;
  reading.Check([&] { return Saves::FromBson(input); });
}
